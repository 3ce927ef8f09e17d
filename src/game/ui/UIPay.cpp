#include "game/ui/UIPay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/core/Function.h"
#include "game/ui/LocalizeManager.h"
#include "game/ui/WordIds.h"

namespace sakanova {

void UIPay::Reflect(engine::FieldTable<UIPay>& t) {
    t.Field("position", &UIPay::position);
}

SAKANOVA_REGISTER_COMPONENT(UIPay)

engine::WorldText* UIPay::Text() {
    if (!m_valueText.Get()) {
        engine::WorldText* text = GetComponent<engine::WorldText>();
        if (!text) text = gameObject()->AddComponent<engine::WorldText>();
        text->fontSize = 0.5f;
        m_valueText = text;
    }
    return m_valueText.Get();
}

void UIPay::Initialize(engine::Transform* followed) {
    target = followed;
    Text();
    Place();
}

void UIPay::SetValue(int money) {
    Value = money;
    ShowFree = money <= 0;
    if (ShowFree) {
        LocalizeManager* loc = LocalizeManager::TryInstance();
        Text()->text = loc ? loc->GetText(WordIds::Free) : std::string("FREE");
    } else {
        Text()->text = Function::GetMoneyString(money);
    }
}

bool UIPay::Visible() const {
    engine::Transform* t = target.Get();
    return t && t->gameObject()->activeInHierarchy();
}

void UIPay::Place() {
    engine::Transform* t = target.Get();
    if (!t) return;
    transform()->SetPosition(t->position() + position);
    if (engine::WorldText* text = m_valueText.Get()) text->visible = Visible();
}

void UIPay::LateUpdate() {
    Place();
}

}  // namespace sakanova
