#pragma once
// A customer: walks in along a visit route, queues in the bar's waiting line, is sent to a
// free chair, eats dishes one at a time and runs up a bill, queues at the pay counter, pays
// and walks out through a route start, back into the pool.
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/ObjectRef.h"
#include "game/characters/CustomerState.h"
#include "game/characters/HumanController.h"
#include "game/core/PickupObjectType.h"
#include "game/seating/CustomerSeat.h"

namespace sakanova::engine {
class NavAgent;
}

namespace sakanova {

class CustomerSeat;
class CustomerStack;
class BuffetLine;
class ChairSeat;
class ChairSeat_Buffet;
class ChefSeat_Buffet;
class WaitingLine;
class VisitLine;

class CustomerContoller : public HumanController {
    SAKANOVA_COMPONENT(CustomerContoller)
  public:
    engine::ObjectRef<engine::NavAgent> m_ai;
    engine::ObjectRef<sakanova::CustomerStack> m_customerStack;

    static void Reflect(engine::FieldTable<CustomerContoller>& t);
    void Awake() override;

    sakanova::CustomerStack* CustomerStack() const;
    // The place walked to (spelled so), and the place the customer is at.
    CustomerSeat* CurTargetSet() const { return m_curTargetSeat.Get(); }
    CustomerSeat* CurSeat() const { return m_curSeat.Get(); }
    sakanova::CustomerState CustomerState() const { return m_customerState; }
    int PayMoney() const { return m_payMoney; }
    int EatFoodMinimumCount() const { return m_eatFoodMinimumCount; }
    const engine::Vec3& TargetPosition() const { return m_targetPosition; }

    void Initialize() override;
    // A new customer at a route start: it stands still a second, then walks in.
    void Initialize(VisitLine* visitLine);
    // A saved customer back on its place (a line slot or a chair) with its bill.
    virtual void Load_SetSeat(CustomerSeat* seat, int payMoney);
    // A saved buffet customer back on a line slot, holding its dishes.
    virtual void Load_BuffetStack(BuffetLine* line, const std::vector<int>& foods);
    // A saved buffet customer back at its table with its bill and the dishes on the table.
    virtual void Load_BuffetTable(ChairSeat_Buffet* chair, int payMoney, const std::vector<int>& foods);

    void SetSpeed(float boostSpeed) override;
    void SetState(sakanova::CharacterState state) override;
    void SetSeatTarget(CustomerSeat* seat, const engine::Vec3& position);
    void SetMove();
    void LeaveSeat();
    // Payment is done: the counter line moves up and the customer walks out.
    void LeaveCounter();
    void LeaveRestaurant();
    // Counted by the save as waiting for the bar: standing in its line or walking to a slot.
    bool InBarLine() const;
    // A dish has been eaten at the chair; true while the customer stays seated.
    bool EatFood(PickupObjectType sushiType);
    // A free chair for the customer standing at the buffet exit `exit`: the slot is vacated
    // and the customer walks to the chair with its tray.
    void SendFromBuffetExit(BuffetLine* exit, ChairSeat* chair);

    void Update() override;

  private:
    void UpdateIdle(float dt);
    void UpdateWaiting(WaitingLine* slot, float dt);
    void UpdateMove();
    void UpdateSeat();
    void ArriveAtVisitLine(VisitLine* marker);
    void TakeChair(ChairSeat* chair, bool fly);
    // The buffet chain: what the customer does on a slot, on arriving at one, moving on.
    void UpdateBuffet(BuffetLine* slot, float dt);
    void ArriveAtBuffetLine(BuffetLine* slot);
    void MoveOnBuffet(BuffetLine* from);
    void PickupBuffetFood(ChefSeat_Buffet* chef, BuffetLine* slot);
    // At the exit: out with an empty tray, else a chair when one is free.
    void BuffetExit(BuffetLine* exit, bool arriving);
    void LeaveBuffet(BuffetLine* exit);
    bool TrayEmpty() const;
    bool Arrived() const;
    engine::Vec3 Position() const;

    int m_payMoney = 0;
    int m_eatFoodMinimumCount = 0;
    float m_waitSeatTime = 0;
    float m_waitFoodTime = 0;
    engine::Vec3 m_targetPosition{0};
    engine::Vec3 m_prevPosition{0};
    float m_prevRemainDistance = 0;
    engine::ObjectRef<CustomerSeat> m_curTargetSeat;
    engine::ObjectRef<CustomerSeat> m_curSeat;
    sakanova::CustomerState m_customerState = sakanova::CustomerState::Visit;
};

}  // namespace sakanova
