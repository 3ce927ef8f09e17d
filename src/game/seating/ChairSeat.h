#pragma once
// A chair: seats a customer, receives dishes from the bar or table that owns it, plays the
// eating, keeps the used plate on its own pile, reports each eaten dish to the customer and
// frees itself when the customer gets up, which invites the next waiting customer. A chair
// whose plate pile is full is served nothing until the pile is cleared.
#include <functional>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/core/PickupObjectType.h"
#include "game/seating/CustomerSeat.h"

namespace sakanova {

class ObjectStack;
class PickupObject;
class Sushibar_FoodObject;

class ChairSeat : public CustomerSeat {
    SAKANOVA_COMPONENT(ChairSeat)
  public:
    using EatAction = std::function<void(ChairSeat* chair, Sushibar_FoodObject* food, bool fly)>;

    // ---- editor values ----
    int m_no = 0;  // the save keys chair occupancy by it
    bool m_removeDish = false;
    engine::ObjectRef<sakanova::ObjectStack> m_dishStack;
    engine::ObjectRef<engine::Transform> m_npcTransform;
    engine::ObjectRef<engine::Transform> m_seatTransform;
    engine::ObjectRef<engine::Transform> m_foodTransform;

    // ---- state ----
    float m_speed = 1;
    EatAction m_eatAction;
    bool Eat = false;
    bool Sit = false;
    // The dish being eaten here: off the bar already, still counted there by the save until
    // it is finished.
    PickupObjectType EatingSushiType = PickupObjectType::None;

    int No() const { return m_no; }
    // The plate pile is full: the chair is served nothing until it is cleared.
    bool Max() const;
    sakanova::ObjectStack* ObjectStack() const;
    engine::Transform* NPCTransform() const { return m_npcTransform.Get(); }
    engine::Transform* SeatTransform() const { return m_seatTransform.Get(); }
    // Where customers walk to and stand up to: the customer point, else the chair itself.
    engine::Vec3 NPCPosition() const;

    // Called by the owner when it registers the chair.
    virtual void Initialize(EatAction eatAction);
    // The recorded customer sits down.
    void Seat();
    // Offers a dish; the owner's eat action decides, unless the plate pile is full.
    void SetTargetFood(Sushibar_FoodObject* food, bool fly);
    // The owner serves `food`: the dish comes to the eat point (flying, or at once).
    void Eating(Sushibar_FoodObject* food, bool fly, float moveCurveTime);
    // The customer eats the dish made of `foods` (the plate first).
    virtual void Eating(PickupObjectType sushiType, std::vector<PickupObject*> foods);
    // The customer got up: the chair is free and the head of the waiting line is invited.
    void LeaveChair();
    virtual void PositionChange() {}

    void OnEnable() override;
    void OnDestroy() override;

    static void Reflect(engine::FieldTable<ChairSeat>& t);

  protected:
    // The end of eating: the bill, the plate, and whether the customer stays.
    void FinishEating(PickupObjectType sushiType, const std::vector<engine::ObjectRef<PickupObject>>& foods);

    std::vector<engine::ObjectRef<PickupObject>> m_foods;  // the dish being eaten, plate first
};

}  // namespace sakanova
