/*
 * Takes one customer from the entrance through its meal and back to the pool. Update acts on the
 * character state (idle, walking, seated), while the customer state (visit, buffet, eat, pay,
 * leave) decides what an arrival or a wait leads to. SetSeatTarget starts a walk; on arrival at a
 * slot or chair the target becomes the current seat. Bar customers pass markers, a waiting slot, a
 * chair and the counter line; buffet customers pass linked slots, then a chair. Many steps also
 * write the save, and the Load methods rebuild a customer at a given place.
 */
#include "game/characters/CustomerContoller.h"

#include "engine/nav/NavAgent.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/core/VariableManager.h"
#include "game/data/DataManager.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/BuffetLine.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/ChairSeat_Buffet.h"
#include "game/seating/ChairSeat_Table.h"
#include "game/seating/ChairSeat_TableTuna.h"
#include "game/seating/CounterWaitingLine.h"
#include "game/seating/VisitLine.h"
#include "game/seating/WaitingLine.h"
#include "game/stacks/CustomerStack.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat_Buffet.h"
#include "game/stations/ChefSeat_TunaBuffet.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(CustomerContoller)

namespace {

float SqrDistance(const engine::Vec3& a, const engine::Vec3& b) {
    engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// A paying customer behind an empty slot waits this long before it drops stale walkers there.
constexpr float kStaleWalkerTime = 5.0f;
// A dish taken off a buffet counter flies onto the tray.
constexpr float kTrayPickupFlight = 0.6f;

}  // namespace

void CustomerContoller::Reflect(engine::FieldTable<CustomerContoller>& t) {
    t.Inherit<HumanController>();
    t.Field("m_ai", &CustomerContoller::m_ai);
    t.Field("m_customerStack", &CustomerContoller::m_customerStack);
}

// References that were set beforehand are kept; only empty ones are looked up.
void CustomerContoller::Awake() {
    HumanController::Awake();
    if (!m_ai) m_ai = GetComponent<engine::NavAgent>();
    if (!m_customerStack) m_customerStack = GetComponentInChildren<sakanova::CustomerStack>(true);
}

sakanova::CustomerStack* CustomerContoller::CustomerStack() const {
    return m_customerStack.Get();
}

engine::Vec3 CustomerContoller::Position() const {
    return transform()->position();
}

// Clears what an earlier visit left behind, since customers are handed back to a pool and used
// again. Without a stage the customer wants one dish.
void CustomerContoller::Initialize() {
    HumanController::Initialize();
    m_customerState = sakanova::CustomerState::Visit;
    m_curSeat.Reset(nullptr);
    m_curTargetSeat.Reset(nullptr);
    m_payMoney = 0;
    Stage* stage = Stage::Of(this);
    m_eatFoodMinimumCount = stage ? stage->GetRandomEatFoodCount() : 1;
    if (engine::NavAgent* ai = m_ai.Get()) ai->SetEnabled(true);
    if (sakanova::CustomerStack* tray = m_customerStack.Get()) tray->Initialize();
    SetAnimatorBool("Pickup", false);
}

void CustomerContoller::Initialize(VisitLine* visitLine) {
    Initialize();
    // UpdateIdle counts this second down before the customer sets off. The target is the marker it
    // already stands on, so the first walk ends at once and ArriveAtVisitLine then picks the next
    // marker.
    m_waitSeatTime = 1;
    m_curTargetSeat.Reset(visitLine);
    if (!visitLine) return;
    engine::Transform* marker = visitLine->transform();
    if (engine::NavAgent* ai = m_ai.Get())
        ai->Warp(marker->position(), marker->rotation());
    else
        transform()->SetPositionAndRotation(marker->position(), marker->rotation());
}

// The kind of seat decides the stage the customer resumes at. A null seat leaves only the bill set
// and both seat references empty.
void CustomerContoller::Load_SetSeat(CustomerSeat* seat, int payMoney) {
    m_payMoney = payMoney;
    m_curSeat.Reset(seat);
    m_curTargetSeat.Reset(nullptr);
    if (!seat) return;
    seat->SeatCustomer(this);
    if (auto* chair = dynamic_cast<ChairSeat*>(seat)) {
        chair->Seat();
        m_customerState = sakanova::CustomerState::Eat;
        // Whatever it wanted before, a tuna table may have only the one slice left for it.
        if (dynamic_cast<ChairSeat_TableTuna*>(chair)) m_eatFoodMinimumCount = 1;
    } else if (dynamic_cast<CounterWaitingLine*>(seat)) {
        // A counter slot is a WaitingLine as well, so it has to be tested before the plain one, or
        // a paying customer would come back as a visitor.
        m_customerState = sakanova::CustomerState::Pay;
    } else if (dynamic_cast<WaitingLine*>(seat)) {
        m_customerState = sakanova::CustomerState::Visit;
    } else if (dynamic_cast<BuffetLine*>(seat)) {
        m_customerState = sakanova::CustomerState::Buffet;
        transform()->SetPositionAndRotation(seat->transform()->position(), seat->transform()->rotation());
    }
}

void CustomerContoller::Load_BuffetStack(BuffetLine* line, const std::vector<int>& foods) {
    Load_SetSeat(line, 0);
    // UpdateBuffet acts once this falls below zero, so a restored customer may take a dish as soon
    // as time has moved on.
    m_waitSeatTime = 0;
    m_waitFoodTime = VariableManager::instance()->GetRandomBuffetWaitFoodTime01();
    sakanova::CustomerStack* tray = m_customerStack.Get();
    if (tray) tray->LoadFoodList(foods);
    SetAnimatorBool("Pickup", !TrayEmpty());
}

void CustomerContoller::Load_BuffetTable(ChairSeat_Buffet* chair, int payMoney,
                                         const std::vector<int>& foods) {
    m_payMoney = payMoney;
    m_curSeat.Reset(chair);
    m_curTargetSeat.Reset(nullptr);
    if (!chair) return;
    // The chair keeps the dishes and the bill the save has for it.
    chair->Load_SeatCustomer(this);
    chair->Seat();
    m_customerState = sakanova::CustomerState::Eat;
    sakanova::CustomerStack* tray = m_customerStack.Get();
    if (tray) tray->LoadFoodList(foods);
    // Counted before MoveFood empties the tray: with three dishes restored, the customer eats
    // three times before it is done.
    m_eatFoodMinimumCount = tray ? tray->StackCount() : 0;
    chair->MoveFood(tray, false);
    SetAnimatorBool("Pickup", false);
}

bool CustomerContoller::TrayEmpty() const {
    const sakanova::CustomerStack* tray = m_customerStack.Get();
    return !tray || tray->StackCount() == 0;
}

// A boost of 1 gives the plain speeds and an AnimationSpeed of 0.5; a boost of 1.5 multiplies
// walking and turning by 1.5 and sets AnimationSpeed to 1.
void CustomerContoller::SetSpeed(float boostSpeed) {
    VariableManager* v = VariableManager::instance();
    if (engine::NavAgent* ai = m_ai.Get()) {
        ai->speed = v->MoveSpeed * boostSpeed;
        ai->angularSpeed = v->RotateSpeed * boostSpeed;
    }
    SetAnimatorFloat("Speed", boostSpeed);
    SetAnimatorFloat("AnimationSpeed", boostSpeed > 1 ? 1.0f : 0.5f);
}

// The agent may move only in the Move state, so any other state also halts the walk. Idle and Move
// show the carrying pose when the tray holds something, Seat drops it, and the remaining states
// leave it as it was.
void CustomerContoller::SetState(sakanova::CharacterState state) {
    HumanController::SetState(state);
    if (engine::NavAgent* ai = m_ai.Get()) ai->SetCanMove(state == sakanova::CharacterState::Move);
    const sakanova::CustomerStack* tray = m_customerStack.Get();
    bool holding = tray && tray->StackCount() > 0;
    if (state == sakanova::CharacterState::Idle || state == sakanova::CharacterState::Move)
        SetAnimatorBool("Pickup", holding);
    else if (state == sakanova::CharacterState::Seat)
        SetAnimatorBool("Pickup", false);
}

void CustomerContoller::SetSeatTarget(CustomerSeat* seat, const engine::Vec3& position) {
    m_curTargetSeat.Reset(seat);
    m_targetPosition = position;
    SetMove();
}

void CustomerContoller::SetMove() {
    if (engine::NavAgent* ai = m_ai.Get()) {
        ai->SetDestination(m_targetPosition);
        ai->SetCanMove(true);
    }
    SetState(sakanova::CharacterState::Move);
    // UpdateMove compares each frame's step with the one before, so a new walk starts that record
    // afresh. Despite its name, m_prevRemainDistance holds the squared length of the last step.
    m_prevPosition = Position();
    m_prevRemainDistance = 0;
}

// Drops only the customer's own reference; what the seat records about its customer is not touched
// here.
void CustomerContoller::LeaveSeat() {
    m_curSeat.Reset(nullptr);
}

void CustomerContoller::LeaveCounter() {
    // The slot has to call its next customer first, because LeaveRestaurant clears the seat this
    // line reads.
    if (auto* slot = dynamic_cast<WaitingLine*>(m_curSeat.Get())) slot->GetNextCustomer();
    LeaveRestaurant();
}

// True both on the walk to a bar slot and while standing on it. The target is judged first, and
// the current seat counts only when there is no target. Counter slots are WaitingLines too, hence
// the second cast.
bool CustomerContoller::InBarLine() const {
    auto barSlot = [](const CustomerSeat* seat) {
        return dynamic_cast<const WaitingLine*>(seat) && !dynamic_cast<const CounterWaitingLine*>(seat);
    };
    // One already sent to a chair still remembers its slot, but has left the line.
    const CustomerSeat* target = m_curTargetSeat.Get();
    return m_customerState == sakanova::CustomerState::Visit &&
           (barSlot(target) || (!target && barSlot(m_curSeat.Get())));
}

void CustomerContoller::LeaveRestaurant() {
    // Turned away from the bar's line (it filled up before this customer got its slot): the
    // save no longer counts it as waiting, or a restart would queue people who left.
    if (InBarLine())
        if (UserDataManager* user = UserDataManager::TryInstance())
            user->SetWaitCustomerCount(user->WaitCustomerCount() - 1);
    // Seat and state change only after InBarLine has read them; the other way round, a customer
    // turned away would still be counted as waiting.
    m_curSeat.Reset(nullptr);
    m_customerState = sakanova::CustomerState::Leave;
    Stage* stage = Stage::Of(this);
    PathController* path = stage ? stage->PathManager() : nullptr;
    VisitLine* exit = path ? path->GetRandomCustomerGenerate() : nullptr;
    if (!exit) {
        // No way out on this stage: straight back to the pool rather than standing for ever.
        m_curTargetSeat.Reset(nullptr);
        if (NPCGenerateManager* generator = NPCGenerateManager::TryInstance())
            generator->ReturnCustomerContoller(this);
        return;
    }
    // The state is already Leave, so ArriveAtVisitLine hands the customer back to the pool when it
    // gets there.
    SetSeatTarget(exit, exit->transform()->position());
}

// Books one eaten dish and returns true while the customer keeps its chair, false once it has
// left. At a bar chair with two dishes wanted at 30 each, the first call leaves a bill of 30 and
// returns true; the second makes it 60 and, if the counter line has room, sends the customer there
// and returns false.
bool CustomerContoller::EatFood(PickupObjectType sushiType) {
    Stage* stage = Stage::Of(this);
    int price = 0;
    if (sushiType == PickupObjectType::Tunadish) {
        price = stage ? stage->GetTunaMoney() : 0;
    } else if (const SushiData* sushi = DataManager::instance()->GetSushiData(sushiType)) {
        price = sushi->Price;
    }
    m_payMoney += price;
    if (Effect* e = EffectManager::instance()->GenerateEffect(EffectType::GainMoney)) {
        e->transform()->SetPosition(Position());
        e->Initialize({static_cast<int64_t>(price), transform()});
    }
    auto* chair = dynamic_cast<ChairSeat*>(m_curSeat.Get());
    auto* tunaChair = dynamic_cast<ChairSeat_TableTuna*>(chair);
    // A tuna table is paid slice by slice into the chair's own pile.
    if (tunaChair && tunaChair->MoneyStack()) {
        tunaChair->AddMoneyStack(m_payMoney);
        m_payMoney = 0;
    }
    // The count can drop below zero when the counter line was full and the customer ate on, so the
    // tests ask for more than zero, not for an exact value. A finished tuna ends the meal early,
    // whatever was still wanted.
    --m_eatFoodMinimumCount;
    if (tunaChair && tunaChair->TunaGone() && m_eatFoodMinimumCount > 0) m_eatFoodMinimumCount = 0;

    UserDataManager* user = UserDataManager::instance();
    int chairNo = chair ? chair->No() : 0;
    if (m_eatFoodMinimumCount > 0) {
        if (chair) user->AddSushibarCustomer(chairNo, m_payMoney);
        return true;
    }

    if (NPCGenerateManager* generator = NPCGenerateManager::TryInstance()) generator->LeaveRestaurant(this);
    // With nothing owed, as when the tuna table's pile has taken the money, the customer skips the
    // counter and walks out.
    if (m_payMoney <= 0) {
        if (chair) user->RemoveSushibarCustomer(chairNo);
        LeaveRestaurant();
        return false;
    }
    PathController* path = stage ? stage->PathManager() : nullptr;
    CounterWaitingLine* slot = path ? path->GetCounterWaitingLine() : nullptr;
    if (!slot) {
        // The counter line is full: keep the chair and try again after the next dish.
        if (chair) user->AddSushibarCustomer(chairNo, m_payMoney);
        return true;
    }
    // The saved bill moves from the chair's entry to the counter queue. Both changes belong
    // together: without the removal the customer would be saved twice, without the addition its
    // bill would be lost.
    if (chair) user->RemoveSushibarCustomer(chairNo);
    LeaveSeat();
    // Signing up before the walk lets the slot know that somebody is on the way; UpdateWaiting
    // relies on that count before it calls anyone else forward.
    slot->RegistIncommingList(this);
    SetSeatTarget(slot, slot->transform()->position());
    m_customerState = sakanova::CustomerState::Pay;
    user->AddWaitCounterCustomer(m_payMoney);
    return false;
}

// ---------------------------------------------------------------------------------------
// Per frame

void CustomerContoller::Update() {
    float dt = engine::FrameTime::Delta();
    // The other character states have no work per frame here.
    switch (m_characterState) {
        case sakanova::CharacterState::Idle:
            UpdateIdle(dt);
            break;
        case sakanova::CharacterState::Move:
            UpdateMove();
            break;
        case sakanova::CharacterState::Seat:
            UpdateSeat();
            break;
        default:
            break;
    }
}

// Completes the arrival at a chair that was assigned earlier; SendFromBuffetExit, for one, calls
// the chair's SeatCustomer before the walk. Except at a buffet chair, the number of dishes wanted
// stays as it was.
void CustomerContoller::TakeChair(ChairSeat* chair, bool fly) {
    m_curSeat.Reset(chair);
    m_curTargetSeat.Reset(nullptr);
    chair->Seat();
    m_customerState = sakanova::CustomerState::Eat;
    // At a buffet chair the tray is emptied onto the table and eaten from there.
    if (auto* buffetChair = dynamic_cast<ChairSeat_Buffet*>(chair)) {
        sakanova::CustomerStack* tray = m_customerStack.Get();
        // Taken before MoveFood clears the tray, since this count decides how many dishes the
        // customer eats before it pays.
        m_eatFoodMinimumCount = tray ? tray->StackCount() : 0;
        buffetChair->MoveFood(tray, fly);
    }
}

void CustomerContoller::UpdateIdle(float dt) {
    // A target comes before the current seat: a chair is taken on the spot, and a marker is walked
    // to once the opening wait is over.
    if (CustomerSeat* target = m_curTargetSeat.Get()) {
        if (auto* chair = dynamic_cast<ChairSeat*>(target)) {
            TakeChair(chair, true);
        } else if (auto* marker = dynamic_cast<VisitLine*>(target)) {
            m_waitSeatTime -= dt;
            if (m_waitSeatTime < 0) SetSeatTarget(marker, marker->transform()->position());
        }
        return;
    }
    CustomerSeat* place = m_curSeat.Get();
    if (auto* slot = dynamic_cast<WaitingLine*>(place))
        UpdateWaiting(slot, dt);
    else if (auto* buffet = dynamic_cast<BuffetLine*>(place))
        UpdateBuffet(buffet, dt);
}

// Sorts out a customer standing idle on a bar or counter slot. First it makes sure the slot is
// still its own; after that only paying customers act, each looking at the slot ahead so that gaps
// in the counter line close.
void CustomerContoller::UpdateWaiting(WaitingLine* slot, float dt) {
    const bool paying = m_customerState == sakanova::CustomerState::Pay;
    Stage* stage = Stage::Of(this);
    PathController* path = stage ? stage->PathManager() : nullptr;
    if (slot->Customer.Get() != this) {
        // Someone else took the slot this customer stands on (or it was cleared).
        if (slot->IsContainsIncommingList(this)) return;
        // A paying customer who finds no free counter slot stays and asks again next frame, as it
        // still owes its bill. A visitor in the same position leaves the restaurant.
        if (paying) {
            CounterWaitingLine* next = path ? path->GetCounterWaitingLine() : nullptr;
            if (!next) return;
            LeaveSeat();
            next->RegistIncommingList(this);
            SetSeatTarget(next, next->transform()->position());
            return;
        }
        WaitingLine* next = path ? path->GetWaitingLine() : nullptr;
        if (!next) {
            LeaveRestaurant();
            return;
        }
        next->RegistIncommingList(this);
        SetSeatTarget(next, next->transform()->position());
        return;
    }
    if (!paying) return;  // the line moves it
    WaitingLine* ahead = slot->Prev();
    if (!ahead) return;  // on the head slot: waits for the cashier
    // Time spent on this slot, which UpdateMove sets to zero on arrival.
    m_waitSeatTime += dt;
    CustomerContoller* front = ahead->Customer.Get();
    if (!front) {
        // If nobody is walking to the empty slot, it calls its next customer straight away. If
        // somebody is, they get until more than five seconds of waiting have passed before the
        // slot checks its list of walkers.
        if (ahead->IncommingCustomerCount() == 0)
            ahead->GetNextCustomer();
        else if (m_waitSeatTime > kStaleWalkerTime)
            ahead->IncommingCheck();
        return;
    }
    // The slot ahead may name someone who no longer belongs there. If that customer is not paying,
    // or has both seat and target elsewhere, the slot calls its next customer. If it names this
    // very customer, the slot behind does so instead, since this one already holds the place
    // ahead.
    if (front->CustomerState() != sakanova::CustomerState::Pay) {
        ahead->GetNextCustomer();
    } else if (front == this) {
        slot->GetNextCustomer();
    } else if (front->CurSeat() != ahead && front->CurTargetSet() != ahead) {
        ahead->GetNextCustomer();
    }
}

bool CustomerContoller::Arrived() const {
    const engine::NavAgent* ai = m_ai.Get();
    // Without an agent, arrival means being within 0.1 units, as the compared distance is squared;
    // height counts too.
    if (!ai) return SqrDistance(Position(), m_targetPosition) < 0.01f;
    return ai->HasArrived();
}

// Looks after a walk until it ends, then hands over according to the kind of target. A customer
// who arrives without a target simply turns idle.
void CustomerContoller::UpdateMove() {
    CustomerSeat* target = m_curTargetSeat.Get();
    engine::Vec3 now = Position();
    float moved = SqrDistance(now, m_prevPosition);
    if (!Arrived()) {
        // Connecting buffet slots are walked through: on to the next as soon as it is blank.
        if (auto* buffet = dynamic_cast<BuffetLine*>(target);
            buffet && !buffet->ChefSeat && buffet->Next && buffet->Next->IsBlankSeat()) {
            MoveOnBuffet(buffet);
            return;
        }
        // A customer whose walk stalled on its way to a chair is given the chair again.
        if (moved == m_prevRemainDistance)
            if (auto* chair = dynamic_cast<ChairSeat*>(target))
                if (engine::Transform* point = chair->NPCTransform())
                    if (engine::NavAgent* ai = m_ai.Get()) ai->SetDestination(point->position());
    } else if (!target) {
        SetState(sakanova::CharacterState::Idle);
    } else if (auto* marker = dynamic_cast<VisitLine*>(target)) {
        ArriveAtVisitLine(marker);
        return;
    } else if (auto* chair = dynamic_cast<ChairSeat*>(target)) {
        TakeChair(chair, true);
        return;
    } else if (auto* buffet = dynamic_cast<BuffetLine*>(target)) {
        ArriveAtBuffetLine(buffet);
        return;
    } else if (auto* slot = dynamic_cast<WaitingLine*>(target)) {
        m_curSeat.Reset(slot);
        m_waitSeatTime = 0;
        m_curTargetSeat.Reset(nullptr);
        // A paying customer for whom CheckPrevCustomerDistance returns true is not seated on this
        // slot. Visitors skip that test and are seated directly.
        if (!(m_customerState == sakanova::CustomerState::Pay && slot->CheckPrevCustomerDistance(this))) {
            SetState(sakanova::CharacterState::Idle);
            slot->SeatCustomer(this);
            return;
        }
    }
    // The branches that pass control to another step return before this point, so the record
    // SetMove has just reset for a new walk is not overwritten.
    m_prevRemainDistance = moved;
    m_prevPosition = now;
}

// Markers form a chain: a visitor follows it to the end and only there asks for a place in the
// bar's line. A leaving customer does not follow the chain; its first marker is the end of its
// visit.
void CustomerContoller::ArriveAtVisitLine(VisitLine* marker) {
    if (m_customerState == sakanova::CustomerState::Leave) {
        m_curTargetSeat.Reset(nullptr);
        if (NPCGenerateManager* generator = NPCGenerateManager::TryInstance())
            generator->ReturnCustomerContoller(this);
        return;
    }
    if (VisitLine* next = marker->GetNextVisitLine()) {
        SetSeatTarget(next, next->transform()->position());
        return;
    }
    Stage* stage = Stage::Of(this);
    PathController* path = stage ? stage->PathManager() : nullptr;
    WaitingLine* slot = path ? path->GetWaitingLine() : nullptr;
    // The target is still a marker here, so InBarLine is false and LeaveRestaurant takes nothing
    // off the waiting count, which has not been raised for this customer yet.
    if (!slot) {
        LeaveRestaurant();
        return;
    }
    slot->RegistIncommingList(this);
    SetSeatTarget(slot, slot->transform()->position());
    UserDataManager* user = UserDataManager::instance();
    // Raised only once a slot has been found; LeaveRestaurant takes the one off again if the
    // customer is turned away from the line.
    user->SetWaitCustomerCount(user->WaitCustomerCount() + 1);
}

void CustomerContoller::UpdateSeat() {
    // Bar chairs are fed by their bar. At a table the dish waits on the plate place in front
    // of the chair, so a customer who sits down after it landed still eats it. At a buffet
    // chair the customer eats the dishes it brought, one after the other.
    if (m_customerState != sakanova::CustomerState::Eat) return;
    CustomerSeat* seat = m_curSeat.Get();
    if (auto* chair = dynamic_cast<ChairSeat_Table*>(seat))
        chair->EatWaitingDish();
    else if (auto* buffetChair = dynamic_cast<ChairSeat_Buffet*>(seat); buffetChair && !buffetChair->Eat)
        buffetChair->SetTargetFood(true);
}

// ---------------------------------------------------------------------------------------
// The buffet chain

void CustomerContoller::MoveOnBuffet(BuffetLine* from) {
    BuffetLine* next = from ? from->Next : nullptr;
    if (!next) return;
    UserDataManager* user = UserDataManager::instance();
    user->SetBuffetLineFoodList(from->BuffetLineNo(), {});
    const sakanova::CustomerStack* tray = m_customerStack.Get();
    user->SetBuffetLineFoodList(next->BuffetLineNo(), tray ? tray->FoodTypeList() : std::vector<int>{});
    m_curSeat.Reset(nullptr);
    SetSeatTarget(next, next->transform()->position());
    // The next slot learns who is coming before the old one is given up.
    next->SetIncommingCustomer(this);
    // Vacated last: on the entry slot this invites the next waiting customer.
    if (from->Customer.Get() == this || !from->Customer.Get()) from->LeaveCustomer();
}

// Handles three kinds of slot: one with a chef, where dishes are taken, a connecting one, which is
// only passed through, and the last one, where the customer looks for a chair.
void CustomerContoller::ArriveAtBuffetLine(BuffetLine* slot) {
    m_customerState = sakanova::CustomerState::Buffet;
    slot->SeatCustomer(this);
    m_curSeat.Reset(slot);
    m_curTargetSeat.Reset(nullptr);
    const bool nextBlank = slot->Next && slot->Next->IsBlankSeat();
    if (ChefSeat_Buffet* chef = slot->ChefSeat) {
        m_waitSeatTime = 0;
        Stage* stage = Stage::Of(this);
        // Drawn anew at each chef's slot, so this is the number wanted from this counter, not for
        // the whole line.
        m_eatFoodMinimumCount = stage ? stage->GetRandomEatFoodCount() : 1;
        // A customer who wants nothing here passes on if the next slot is blank. One who does want
        // something passes on at once only at a tuna buffet with no food out; at other counters it
        // waits for the chef.
        if (m_eatFoodMinimumCount < 1) {
            if (nextBlank) {
                MoveOnBuffet(slot);
                return;
            }
        } else if (nextBlank && chef->BuffetStackCount() == 0 && dynamic_cast<ChefSeat_TunaBuffet*>(chef)) {
            MoveOnBuffet(slot);
            return;
        }
        transform()->SetPositionAndRotation(slot->transform()->position(), slot->transform()->rotation());
        SetState(sakanova::CharacterState::Idle);
        VariableManager* v = VariableManager::instance();
        // How long it will wait at an empty counter depends on whether it already carries
        // something.
        m_waitFoodTime =
            TrayEmpty() ? v->GetRandomBuffetWaitFoodTime02() : v->GetRandomBuffetWaitFoodTime01();
        return;
    }
    if (slot->Next) {
        if (nextBlank) {
            MoveOnBuffet(slot);
            return;
        }
        // UpdateBuffet tries again each frame until the next slot is blank.
        SetState(sakanova::CharacterState::Idle);
        return;
    }
    BuffetExit(slot, true);
}

void CustomerContoller::UpdateBuffet(BuffetLine* slot, float dt) {
    const bool nextBlank = slot->Next && slot->Next->IsBlankSeat();
    if (ChefSeat_Buffet* chef = slot->ChefSeat) {
        // The pause after taking a dish; until it has run out the customer neither picks again nor
        // moves on.
        m_waitSeatTime -= dt;
        if (m_waitSeatTime >= 0) return;
        if (m_eatFoodMinimumCount > 0) {
            if (chef->BuffetStackCount() > 0) {
                PickupBuffetFood(chef, slot);
                return;
            }
            // Patience runs down only while the counter is empty. Once it is used up the customer
            // moves on if the next slot is blank; otherwise it stays and still takes a dish that
            // turns up meanwhile.
            m_waitFoodTime -= dt;
            if (m_waitFoodTime < 0 && nextBlank) MoveOnBuffet(slot);
            return;
        }
        if (nextBlank) {
            MoveOnBuffet(slot);
        } else if (slot->Next) {
            // Faces the customer ahead while it waits for the slot to clear.
            engine::Vec3 to = slot->Next->transform()->position() - Position();
            to.y = 0;
            // The height is dropped so the figure stays upright, and a direction of almost no
            // length is skipped because it gives no heading.
            if (to.x * to.x + to.z * to.z > 1e-6f) transform()->LookAt(Position() + to);
        }
        return;
    }
    if (slot->Next) {
        if (nextBlank) MoveOnBuffet(slot);
        return;
    }
    m_waitSeatTime -= dt;
    BuffetExit(slot, false);
}

void CustomerContoller::PickupBuffetFood(ChefSeat_Buffet* chef, BuffetLine* slot) {
    Sushibar_FoodObject* food = chef->PickupFood();
    // With no dish handed over, nothing has been counted or saved yet, and the next update can try
    // again.
    if (!food) return;
    --m_eatFoodMinimumCount;
    // Read before the dish joins the tray, because the flight has to start from its place on the
    // counter.
    engine::Vec3 from = food->MoveObjectPosition();
    sakanova::CustomerStack* tray = m_customerStack.Get();
    if (tray) {
        tray->AddStackFoodObject(food);
        food->ShowDish(true);
        food->SetFly(from, kTrayPickupFlight);
    }
    SetAnimatorBool("Pickup", !TrayEmpty());
    UserDataManager* user = UserDataManager::instance();
    user->RemoveFood(static_cast<int>(food->SushiType));
    user->SetBuffetFoodCount(chef->BuffetChefNo(), -1);
    user->SetBuffetLineFoodList(slot->BuffetLineNo(), tray ? tray->FoodTypeList() : std::vector<int>{});
    // Holds back the next pick: if this is 0.5, the next dish is taken once more than half a
    // second has passed.
    m_waitSeatTime = VariableManager::instance()->BuffetFoodPickupTime;
}

// Has to run once per customer, as each call takes one off the saved number of buffet customers.
// The slot is freed only if it still names this customer, so somebody else's place is not cleared.
void CustomerContoller::LeaveBuffet(BuffetLine* exit) {
    UserDataManager* user = UserDataManager::instance();
    user->SetBuffetLineFoodList(exit->BuffetLineNo(), {});
    user->SetBuffetCustomerCount(user->BuffetCustomerCount() - 1);
    if (exit->Customer.Get() == this) exit->LeaveCustomer();
    m_curSeat.Reset(nullptr);
}

void CustomerContoller::SendFromBuffetExit(BuffetLine* exit, ChairSeat* chair) {
    if (!exit || !chair) return;
    LeaveBuffet(exit);
    // The chair is given to the customer before the walk starts; TakeChair finishes the job on
    // arrival.
    chair->SeatCustomer(this);
    SetSeatTarget(chair, chair->NPCPosition());
}

// Called on arrival at the last slot and then each frame while waiting there, until the customer
// gets a chair or leaves with an empty tray.
void CustomerContoller::BuffetExit(BuffetLine* exit, bool arriving) {
    if (TrayEmpty()) {
        // Nothing taken on the whole line: no chair, straight out.
        LeaveBuffet(exit);
        if (NPCGenerateManager* generator = NPCGenerateManager::TryInstance())
            generator->LeaveRestaurant(this);
        // The state is Buffet at this point, so the bar's waiting count is left alone.
        LeaveRestaurant();
        return;
    }
    // Chairs are searched for at intervals, not each frame: if BuffetChairSearchTime is 1, a
    // failed search is repeated after a little over a second.
    if (m_waitSeatTime < 0) {
        Stage* stage = Stage::Of(this);
        if (ChairSeat* chair = stage ? stage->GetSushibarChair() : nullptr) {
            SendFromBuffetExit(exit, chair);
            return;
        }
        m_waitSeatTime = VariableManager::instance()->BuffetChairSearchTime;
    }
    // Only a customer who has just walked up needs to be stopped; one coming from UpdateBuffet is
    // idle already.
    if (arriving) SetState(sakanova::CharacterState::Idle);
}

}  // namespace sakanova
