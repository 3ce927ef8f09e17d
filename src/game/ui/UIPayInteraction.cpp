#include "game/ui/UIPayInteraction.h"

#include <string_view>

#include "engine/scene/Reflect.h"
#include "game/ui/LocalizeManager.h"

namespace sakanova {

void UIPayInteraction::Reflect(engine::FieldTable<UIPayInteraction>& t) {
    t.Inherit<UIPay>();
}

SAKANOVA_REGISTER_COMPONENT(UIPayInteraction)

namespace {
struct Row {
    std::string_view tag;
    const char* picture;
    int textId;
};
constexpr Row kRows[] = {
    {"Fishing", "Texture/FishingPlace", 20001},
    {"Counter", "Texture/CounterPos", 20002},
    {"DishWasher", "Texture/DishWasher", 20003},
    {"Sushibar", "Texture/Sushibar", 20004},
    {"SushibarTable", "Texture/Sushibar_Table", 20004},
    {"BuffetTable", "Texture/BuffetTable", 20005},
    {"SushibarBuffet", "Texture/Sushibar_Buffet", 20006},
    {"SushibarTableTuna", "Texture/Sushibar_TableTuna", 20007},
};
}  // namespace

bool UIPayInteraction::HasImage(const std::string& tag) {
    for (const Row& r : kRows)
        if (r.tag == tag) return true;
    return false;
}

void UIPayInteraction::SetImage(const std::string& tag) {
    for (const Row& r : kRows) {
        if (r.tag != tag) continue;
        Picture = r.picture;
        NameId = r.textId;
        LocalizeManager* loc = LocalizeManager::TryInstance();
        Name = loc ? loc->GetText(r.textId) : std::string();
        return;
    }
}

}  // namespace sakanova
