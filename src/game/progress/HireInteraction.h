#pragma once
// A hire or upgrade bought at a staff spot: the kind of staff, and either the hire (with the
// worker's number within its kind) or the upgrade kind with the level it grants.
#include "engine/scene/ObjectRef.h"
#include "game/core/CharacterType.h"
#include "game/core/WorkerUpgradeType.h"
#include "game/progress/Interaction.h"

namespace sakanova {

class HireWorkerController;
class HumanController;
class ServingWorkerController;

class HireInteraction : public Interaction {
    SAKANOVA_COMPONENT(HireInteraction)
  public:
    CharacterType m_npcType = CharacterType::Normal;
    sakanova::WorkerUpgradeType m_workerUpgradeType = sakanova::WorkerUpgradeType::None;
    int m_workerUpgradeLv = 0;
    // The worker hired here, once bought: a fisher, cook or cashier, or a server.
    engine::ObjectRef<sakanova::HireWorkerController> m_hireWorkerController;
    engine::ObjectRef<sakanova::ServingWorkerController> m_servingWorkerController;

    CharacterType NPCType() const { return m_npcType; }
    sakanova::WorkerUpgradeType WorkerUpgradeType() const { return m_workerUpgradeType; }
    int WorkerUpgradeLv() const { return m_workerUpgradeLv; }
    sakanova::HireWorkerController* HireWorkerController() const;
    sakanova::ServingWorkerController* ServingWorkerController() const;
    // Whichever figure was hired here, or none.
    HumanController* HiredWorker() const;

    void Initialize(bool open) override;
    void OpenAnimation(bool init) override;

    static void Reflect(engine::FieldTable<HireInteraction>& t);

  private:
    // Hires the worker and puts it where it starts; false when no figure could be made.
    bool Hire(bool init);
    bool HireServer(bool init);
    // The camera shows the new worker for a moment, the stick held still meanwhile.
    void ShowNewWorker();
};

}  // namespace sakanova
