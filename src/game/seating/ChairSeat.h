#pragma once
// A chair: seats a customer, receives dishes from the bar or table that owns it and keeps the
// used plates on its own pile.
#include <functional>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/seating/CustomerSeat.h"

namespace sakanova {

class ObjectStack;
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

    int No() const { return m_no; }
    // The plate pile is full: the chair is served nothing until it is cleared.
    bool Max() const;
    sakanova::ObjectStack* ObjectStack() const;
    engine::Transform* NPCTransform() const { return m_npcTransform.Get(); }
    engine::Transform* SeatTransform() const { return m_seatTransform.Get(); }

    // Called by the owner when it registers the chair. Eating joins with the customers.
    virtual void Initialize(EatAction eatAction) { m_eatAction = std::move(eatAction); }
    virtual void PositionChange() {}

    static void Reflect(engine::FieldTable<ChairSeat>& t);
};

}  // namespace sakanova
