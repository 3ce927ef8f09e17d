#include "game/progress/HireInteraction.h"

#include "game/stage/Stage.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(HireInteraction)

void HireInteraction::Initialize(bool open) {
    Interaction::Initialize(open);
    // Bought in an earlier session: hire or upgrade again, quietly.
    if (open) OpenAnimation(true);
}

void HireInteraction::OpenAnimation(bool init) {
    Interaction::OpenAnimation(init);
    if (m_workerUpgradeType == sakanova::WorkerUpgradeType::None) return;
    if (m_workerUpgradeType != sakanova::WorkerUpgradeType::Hire) {
        if (Stage* stage = Stage::Of(this))
            stage->SetWorkerUpgrade(m_workerUpgradeType, m_workerUpgradeLv, init);
        return;
    }
    // Hiring the worker, placing it and showing it to the player join with the staff figures.
}

}  // namespace sakanova
