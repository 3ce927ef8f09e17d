#pragma once
#include "game/characters/CharacterType.h"
#include "game/core/PendingLoader.h"
#include "game/data/WorkerUpgradeType.h"

namespace sakanova {

class CustomerContoller;
class HumanController;

// Spawns customers and staff and owns their pools. (First cut: the calls the stage makes
// while it is built; the pools, timers and hiring join with the figures.)
class NPCGenerateManager : public PendingLoader<NPCGenerateManager> {
    SAKANOVA_COMPONENT(NPCGenerateManager)
  public:
    // Spawning switched on; the stage sets it once it is built.
    bool GenerateNPC = false;

    void Clear() { GenerateNPC = false; }
    // Listens to the boost again after the buff manager dropped every listener (travel).
    void AddBuffReceiver() {}
    // The first customer and the first cap draw on the next frame.
    void RefreshTime() {}
    // A customer from the pool, counted against the cap; none until customers exist.
    CustomerContoller* CreateCustomerContoller() { return nullptr; }
    // The customer no longer counts against the cap (it walks to pay or out).
    void LeaveRestaurant(CustomerContoller* customer) { (void)customer; }
    // The permanent extra staff member of a kind; none until staff figures exist.
    HumanController* HirePartTimeNpc(CharacterType characterType) {
        (void)characterType;
        return nullptr;
    }
    // Shows an upgrade on every active staff figure of a kind.
    void UpgradeEffect(CharacterType type, WorkerUpgradeType upgradeType) {
        (void)type;
        (void)upgradeType;
    }
    // Passes the boost factor to every active staff figure of a kind.
    void SetSpeed(CharacterType type, float boostSpeed) {
        (void)type;
        (void)boostSpeed;
    }
};

}  // namespace sakanova
