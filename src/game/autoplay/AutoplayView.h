#pragma once
// What the player sees of the restaurant in play, read for the self-playing boss: the shown
// spots and their prices, the money, the piles and who works where. It only reads.
#include <functional>
#include <vector>

#include "engine/math/MathTypes.h"

namespace sakanova {

class Stage;
class PlayerController;
class PayToOpen;
class ObjectStack;
class WorkerSeat;
class FishingSeat;
class ChefSeat;
class CounterSeat;
class ChairSeat;
class DishObjectStack;
class Tutorial;
class Travel;
class VIPController;

class AutoplayView {
  public:
    explicit AutoplayView(Stage* stage);

    Stage* stage() const { return m_stage; }
    PlayerController* Player() const;
    engine::Vec3 PlayerPosition() const;
    int Money() const;

    // Shown, unopened spots in the stage's order.
    std::vector<PayToOpen*> ShownSpots() const;
    // The cheapest shown spot the boss may pay now (the script's arrow points elsewhere: not
    // yet), or nullptr; `cheapest` gets the lowest remaining price of any shown spot.
    PayToOpen* CheapestSpot(int* cheapest, bool followScript = true) const;
    // A shown hire or upgrade spot he cannot afford, which a video would open (the script's
    // arrow permitting), other than `skip`; or nullptr.
    PayToOpen* FreeVideoSpot(const std::function<bool(const PayToOpen*)>& skip = {}) const;
    // The script's entry of the current step that is waiting for the player, or nullptr.
    Tutorial* RunningEntry() const;
    // Every step of the stage's script is done.
    bool ScriptFinished() const;
    // The shown travel spot, or nullptr.
    Travel* TravelSpot() const;
    // The stage after this one, when the stage list would take him there; 0 when not.
    int NextStage() const;

    // What the guide arrow the player sees points at, if an arrow shows: a spot, a pile or a
    // work seat (at most one of them is set).
    struct Arrow {
        bool shown = false;
        PayToOpen* spot = nullptr;
        ObjectStack* pile = nullptr;
        WorkerSeat* seat = nullptr;
    };
    Arrow GuideArrow() const;

    std::vector<FishingSeat*> FishingSeats() const;  // open ones
    std::vector<ChefSeat*> ChefSeats() const;        // open ones
    std::vector<ChairSeat*> Chairs() const;          // open ones
    CounterSeat* Counter() const;                    // the open counter, or nullptr
    DishObjectStack* Washer() const;                 // the open washer, or nullptr
    int CounterBundles() const;                      // bundles on the counter's pile
    int FishingCapacity() const;
    // The piles of the open tuna tables that wait for a tuna.
    std::vector<ObjectStack*> EmptyTunaPiles() const;
    // The money piles of the open tuna-table chairs that hold bundles.
    std::vector<ObjectStack*> TableMoneyPiles() const;
    // The point on the pier while the ship waits there with a tuna he can take (free, or
    // `videoOffered`: its video can be shown); false otherwise.
    bool DockedTuna(engine::Vec3* standPoint, bool videoOffered) const;
    // The VIP guest waiting at the VIP seat with its offer shown over it, or nullptr.
    VIPController* WaitingVip() const;
    // Seconds before the guest gives up and leaves, read off its waiting gauge.
    static float VipTimeLeft(const VIPController* vip);
    // The boss stands by the guest: its gauge runs for him, not its waiting time.
    static bool BossByVip(const VIPController* vip);
    // Seconds the boss needs to walk to `to` at his pace, roughly, around what stands in the way.
    float WalkSeconds(const engine::Vec3& to) const;
    bool CarriesTuna() const;

    // The boss may sit here: open to him, and nobody else works it or waits for it.
    bool SeatFreeForBoss(const WorkerSeat* seat) const;
    bool BossWorks(const WorkerSeat* seat) const;
    bool BossInSeatZone(const WorkerSeat* seat) const;
    bool BossSeated() const;
    int CarriedFish() const;
    // The chef's pile takes something the boss carries (a buffet chef takes his one kind only).
    bool TakesCarried(const ObjectStack* cookPile) const;
    int CarriedPlates() const;
    bool CarryFull() const;
    int CarryRoom() const;

    // Where to stand to use a pile or a seat.
    static engine::Vec3 StandPoint(const ObjectStack* pile);
    static engine::Vec3 StandPoint(const WorkerSeat* seat);

  private:
    bool SpotWaitsForScript(const PayToOpen* spot) const;
    Stage* m_stage;
};

}  // namespace sakanova
