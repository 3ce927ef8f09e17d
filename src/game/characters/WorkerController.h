#pragma once
// A figure that carries a pile of items: the boss and the serving staff.
#include "engine/scene/ObjectRef.h"
#include "game/characters/HumanController.h"
#include "game/stacks/Stack.h"

namespace sakanova {

class PickupObject;

class WorkerController : public HumanController {
    SAKANOVA_COMPONENT(WorkerController)
  public:
    // The carried pile (a PlayerStack for the boss, a ServingStack for serving staff).
    engine::ObjectRef<sakanova::Stack> stack;

    sakanova::Stack* Stack() const { return stack.Get(); }

    static void Reflect(engine::FieldTable<WorkerController>& t);
    // Also finds the carried pile below the figure when the template left it unset.
    void Awake() override;

    void Initialize() override;
    void SetState(sakanova::CharacterState state) override;

    // Adds the item to the carried pile; a figure standing or walking shows its carrying pose.
    void AddPickupItem(PickupObject* item);
    // The same, beyond the pile's limit (the boss taking a tuna off the ship).
    void AddPickupItemForce(PickupObject* item);
};

}  // namespace sakanova
