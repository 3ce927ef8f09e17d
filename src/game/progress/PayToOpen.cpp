#include "game/progress/PayToOpen.h"

#include <algorithm>

#include "engine/physics/TriggerZone.h"
#include "engine/scene/GameObject.h"
#include "game/stage/Stage.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(PayToOpen)

bool PayToOpen::InteractionOpen() const {
    sakanova::Interaction* i = m_interaction.Get();
    return i && i->Open;
}

void PayToOpen::Initialize(int m_remain) {
    m_time = 0;
    m_tickTime = 0;
    m_remainPrice = m_remain <= 0 ? m_price : m_remain;
}

bool PayToOpen::ConditionCheck() const {
    return std::all_of(m_conditionList.begin(), m_conditionList.end(),
                       [](const engine::ObjectRef<PayToOpen>& c) {
                           const PayToOpen* p = c.Get();
                           return !p || p->Open;  // a missing condition holds nothing up
                       });
}

void PayToOpen::AddNextOpenList(PayToOpen* spot) {
    if (!spot) return;
    for (const auto& n : m_nextOpenList)
        if (n.Get() == spot) return;
    m_nextOpenList.emplace_back(spot);
}

void PayToOpen::SetShown(bool shown) {
    SetEnabled(shown);
    if (auto* zone = GetComponent<engine::TriggerZone>()) zone->SetEnabled(shown);
    gameObject()->SetActive(shown);
}

// The price panels over the spots join with the interface.
void PayToOpen::OpenCheck() {
    if (InteractionOpen()) {
        Open = true;
        SetShown(false);
        for (const auto& n : m_nextOpenList)
            if (PayToOpen* next = n.Get(); next && !next->Open) next->OpenCheck();
        return;
    }
    if (ConditionCheck()) {
        Open = false;
        SetShown(true);
        return;
    }
    // Waits, hidden, for the last of its conditions to open.
    for (const auto& c : m_conditionList)
        if (PayToOpen* condition = c.Get()) condition->AddNextOpenList(this);
    SetShown(false);
}

void PayToOpen::PayMoney(int money) {
    if (money > 0) return;  // the panel shows the remaining price
    if (sakanova::Interaction* i = m_interaction.Get()) i->OpenAnimation(false);
    OpenCheck();
    if (!m_tutorialPass)
        if (Stage* stage = Stage::Of(this)) stage->CheckStageProgress();
}

}  // namespace sakanova
