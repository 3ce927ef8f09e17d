/*
 * Adds a price or the word for free to a follower. The word is read once in Initialize, while
 * SetValue may change the price at any time.
 */
#include "game/ui/UIPay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/core/Function.h"
#include "game/ui/LocalizeManager.h"
#include "game/ui/WordIds.h"

namespace sakanova {

void UIPay::Reflect(engine::FieldTable<UIPay>& t) {
    t.Inherit<UIFollow>();
}

SAKANOVA_REGISTER_COMPONENT(UIPay)

std::string UIPay::GetText(int id) {
    LocalizeManager* loc = LocalizeManager::TryInstance();
    return loc ? loc->GetText(id) : std::string();
}

void UIPay::Initialize(engine::Transform* followed) {
    m_freeText = GetText(WordIds::Free);
    UIFollow::Initialize(followed);
}

void UIPay::SetValue(int money) {
    Value = money;
    // Zero and negative sums count as free and leave the price text empty.
    ShowFree = money <= 0;
    m_valueText = ShowFree ? std::string() : Function::GetMoneyString(money);
}

void UIPay::Follow() {
    UIFollow::Follow();
    engine::Transform* t = target.Get();
    // Rechecked on each Follow, so the body hides when the target is gone or inactive.
    m_bodyShown = t && t->gameObject()->activeInHierarchy();
}

}  // namespace sakanova
