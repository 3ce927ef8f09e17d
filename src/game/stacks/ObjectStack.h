#pragma once
// A station pile with a zone around it. Carriers (the boss, serving staff) standing in the
// zone are served in the order they came in, each on its own timer: a giving pile hands them
// its top item after a wait and then one per interval; a receiving pile (the station piles
// that take fish, plates or tunas) calls TakeFromCarriers from its update instead.
#include <utility>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/stacks/Stack.h"

namespace sakanova {

class WorkerController;

class ObjectStack : public Stack {
    SAKANOVA_COMPONENT(ObjectStack)
  public:
    // Which kind of serving work the pile belongs to. A serving worker on another kind of
    // work who stands here ends the giving pass, so nobody after him is served that frame.
    enum class ServingPile { Other, ChairDish, Catch };

    struct Entry {
        engine::ObjectRef<WorkerController> worker;
        float timer;
    };
    // The carriers in the zone with their transfer timers, in the order they entered.
    std::vector<Entry> enterHumanDictionary;

    void OnTriggerEnter(engine::TriggerBody* body) override;
    void OnTriggerExit(engine::TriggerBody* body) override;
    // The giving loop; receiving piles override it with TakeFromCarriers.
    void Update() override;
    // Hands `item` (taken off this pile) to the worker and flies it over.
    virtual void Pickup(PickupObject* item, WorkerController* worker);

    // ChairDishObjectStack answers ChairDish; FishObjectStack and FarmObjectStack Catch.
    virtual ServingPile ServingPileKind() const { return ServingPile::Other; }

    bool IsInZone(const WorkerController* worker) const;
    // The timer of a worker in the zone, or none.
    const float* TimerOf(const WorkerController* worker) const;

    static void Reflect(engine::FieldTable<ObjectStack>& t);

  protected:
    // The timer a carrier starts with on entering (FarmObjectStack starts at −1).
    virtual float EnterTimer() const;
    void RegisterWorker(WorkerController* worker, float timer);
    void UnregisterWorker(WorkerController* worker);

    // The receiving loop: every frame the carriers' timers grow; unless the station is full,
    // each carrier whose timer is past the interval gives one matching item (SelectFromCarrier).
    void TakeFromCarriers();
    // The item a receiving station takes out of a carrier's pile, or nullptr.
    virtual PickupObject* SelectFromCarrier(Stack& carrierPile) {
        (void)carrierPile;
        return nullptr;
    }
    // Played for each item taken when sound is on.
    virtual void PlayDropSound() {}

  private:
    static WorkerController* WorkerOf(engine::TriggerBody* body);
    // Drops entries whose worker no longer exists.
    void Prune();
};

}  // namespace sakanova
