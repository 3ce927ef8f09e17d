/*
 * Looks a station's tag up in one constant table that gives its picture and its word id. The tag
 * test, the picture list and SetImage all read that table, so a new station needs a single row.
 */
#include "game/ui/UIPayInteraction.h"

#include <string_view>

#include "engine/scene/Reflect.h"
#include "game/ui/LocalizeManager.h"
#include "game/ui/WordIds.h"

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
// Tags are compared whole, so "Sushibar" does not catch "SushibarTable"; those two share a word id
// but not a picture.
constexpr Row kRows[] = {
    {"Fishing", "Texture/FishingPlace", WordIds::FishingPlace},
    {"Counter", "Texture/CounterPos", WordIds::Counter},
    {"DishWasher", "Texture/DishWasher", WordIds::DishWasher},
    {"Sushibar", "Texture/Sushibar", WordIds::Sushibar},
    {"SushibarTable", "Texture/Sushibar_Table", WordIds::Sushibar},
    {"BuffetTable", "Texture/BuffetTable", WordIds::BuffetTable},
    {"SushibarBuffet", "Texture/Sushibar_Buffet", WordIds::SushibarBuffet},
    {"SushibarTableTuna", "Texture/Sushibar_TableTuna", WordIds::SushibarTableTuna},
};
}  // namespace

bool UIPayInteraction::HasImage(const std::string& tag) {
    for (const Row& r : kRows)
        if (r.tag == tag) return true;
    return false;
}

std::vector<std::string> UIPayInteraction::Pictures() {
    std::vector<std::string> out;
    for (const Row& r : kRows) out.emplace_back(r.picture);
    return out;
}

void UIPayInteraction::SetImage(const std::string& tag) {
    for (const Row& r : kRows) {
        if (r.tag != tag) continue;
        Picture = r.picture;
        NameId = r.textId;
        // The name is fetched once, in the language of this moment. Without a language manager it
        // is empty, while the picture and NameId are still set.
        LocalizeManager* loc = LocalizeManager::TryInstance();
        Name = loc ? loc->GetText(r.textId) : std::string();
        return;
    }
}

}  // namespace sakanova
