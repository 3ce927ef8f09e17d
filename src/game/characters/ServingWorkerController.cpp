/*
 * Drives a worker through fetching and delivering: Update picks UpdateIdle or UpdateMove by the
 * character state, the first deciding what to do while standing, the second handling arrival and
 * stuck walks. m_serverState tells what the walk or the stand is for, m_targetStack which pile it
 * concerns, and ServingType which kind of item. No items are handed over here: the code watches
 * the counts of its own pile and the target pile and reacts when one empties or fills. Initialize
 * has to run before the first update, since it sets the timers, the fish threshold and the
 * starting positions.
 */
#include "game/characters/ServingWorkerController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Reflect.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/characters/ServingController.h"
#include "game/core/VariableManager.h"
#include "game/seating/VisitLine.h"
#include "game/stacks/CarryCapacity.h"
#include "game/stacks/JiggleStack.h"
#include "game/stacks/ServingStack.h"
#include "game/stage/Stage.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ServingWorkerController)

namespace {

// Closer than this (squared) to its target point the worker counts as there; one threshold
// both to start a walk and to arrive, so no point is too near to walk to yet too far to reach.
constexpr float kArriveSquared = 0.3f;
// Moved less than this (squared) in a frame is standing still.
constexpr float kStillSquared = 1e-10f;
// Frames in a row without moving before a walker counts as stuck and walks again.
constexpr int kStuckFrames = 3;

// Without an engine the step is 0, so timers built on it stand still.
float FrameTime() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->time().deltaTime : 0.0f;
}

// Left squared to save the root, so it has to be compared with squared limits: kArriveSquared of
// 0.3 is a distance of about 0.55.
float SqrDistance(const engine::Vec3& a, const engine::Vec3& b) {
    engine::Vec3 d = a - b;
    return glm::dot(d, d);
}

// Null without an engine, so each caller brings its own fixed fallback.
engine::Random* Rng() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->random() : nullptr;
}

}  // namespace

void ServingWorkerController::Reflect(engine::FieldTable<ServingWorkerController>& t) {
    t.Inherit<WorkerController>();
    t.Field("m_ai", &ServingWorkerController::m_ai);
}

void ServingWorkerController::Awake() {
    WorkerController::Awake();
    if (!m_ai) m_ai = GetComponent<engine::NavAgent>();
}

engine::Vec3 ServingWorkerController::Position() const {
    return transform()->position();
}

sakanova::ServingController* ServingWorkerController::Controller() const {
    return m_servingController.Get();
}

int ServingWorkerController::CarryCapacity() {
    return CarryCapacity::Capacity(WorkerUpgradeType::ServingCarryUp, ServingCarryLv);
}

// Clears what an earlier hire left behind, so a figure taken from the pool starts idle, undecided
// and without a target.
void ServingWorkerController::Initialize() {
    WorkerController::Initialize();
    m_returnVisitLine = false;
    EmployState = sakanova::EmployState::Hire;
    if (engine::NavAgent* ai = m_ai.Get()) ai->SetEnabled(true);
    m_researchTime = 0;
    m_waitTime = 1;
    m_targetStack = nullptr;
    ServingType = PickupObjectType::None;
    m_serverState = ServerState::Idle;
    m_stillFrames = 0;
    m_prevRemainDistance = 0;
    if (auto* pile = dynamic_cast<JiggleStack*>(Stack())) pile->Initialize(transform());
    if (auto* pile = dynamic_cast<ServingStack*>(Stack())) pile->m_servingWorker = this;
    const engine::IntRange& need = VariableManager::instance()->EnableServingStackCount;
    engine::Random* rng = Rng();
    // The threshold is drawn per worker, so two workers may judge the same catch differently;
    // without a random source it is the lower bound.
    m_enableMoveServingNeedCount = rng ? rng->Range(need.x, need.y) : need.x;
    // Both points start at the figure itself, so the first distance measured in UpdateMove is not
    // a leap from an old place.
    m_prevPosition = m_targetPosition = Position();
}

// The plain reset runs first, then the home data is added. Without a stage the controller stays
// null, and SearchTarget then returns at once.
void ServingWorkerController::Initialize(engine::Transform* origin, const engine::Vec3& originPosition) {
    Initialize();
    m_originIntecration.Reset(origin);
    m_originPosition = originPosition;
    Stage* stage = Stage::Of(this);
    m_servingController.Reset(stage ? stage->ServingController() : nullptr);
}

// Transform and agent are moved together, and the target becomes the new position, so UpdateMove
// would count the worker as arrived.
void ServingWorkerController::SetPosition(const engine::Vec3& position, const engine::Quat& rotation) {
    transform()->SetPositionAndRotation(position, rotation);
    m_targetPosition = m_prevPosition = position;
    if (engine::NavAgent* ai = m_ai.Get()) ai->Warp(position, rotation);
}

// Ties the agent to the state: it may move the figure in Move and in no other state, so code that
// wants a walk has to change the state too.
void ServingWorkerController::SetState(sakanova::CharacterState state) {
    WorkerController::SetState(state);
    if (engine::NavAgent* ai = m_ai.Get()) ai->SetCanMove(state == sakanova::CharacterState::Move);
}

void ServingWorkerController::SetSpeed(float boostSpeed) {
    VariableManager* v = VariableManager::instance();
    float a = CarryCapacity::WorkerAbility(WorkerUpgradeType::ServingSpeedUp, ServingSpeedLv);
    // The cap applies after upgrade and boost. With an ability of 1.5, a boost of 2, a base speed
    // of 3 and a maximum of 8, the product 9 is cut to 8.
    float speed = std::min(a * boostSpeed * v->WorkerMoveSpeed, v->WorkerMoveMaxSpeed);
    if (engine::NavAgent* ai = m_ai.Get()) {
        ai->speed = speed;
        ai->angularSpeed = std::min(a * boostSpeed * v->WorkerMoveRotateSpeed, v->WorkerMoveMaxRotateSpeed);
    }
    // Uses the capped speed relative to the base, so the animation follows the real pace: 8 over a
    // base of 3 gives about 2.67. A base of 0 would divide by zero and gives 1 instead.
    SetAnimatorFloat("Speed", v->WorkerMoveSpeed > 0 ? speed / v->WorkerMoveSpeed : 1.0f);
    SetAnimatorFloat("AnimationSpeed", boostSpeed > 1 ? 1.0f : 0.5f);
}

void ServingWorkerController::SetCharacter(CharacterType type) {
    WorkerController::SetCharacter(type);
    NPCType = type;
}

// ---- what it carries ----

int ServingWorkerController::CarriedCount() const {
    const sakanova::Stack* pile = Stack();
    return pile ? pile->StackCount() : 0;
}

// The order of the tests settles mixed loads: fish and plates together count as fish until the
// last fish is gone, and then as Dish. UpdateIdle relies on this to deliver one kind after the
// other.
PickupObjectType ServingWorkerController::CarriedKind() const {
    const sakanova::Stack* pile = Stack();
    if (!pile || pile->StackCount() == 0) return PickupObjectType::None;
    if (pile->IsGetFish()) {
        Stage* stage = Stage::Of(this);
        return stage && stage->Buffet() ? pile->GetFishType() : PickupObjectType::Fish;
    }
    if (pile->IsGetFarm()) return PickupObjectType::Farm;
    return PickupObjectType::Dish;
}

// Fish matches a load with any fish in it, while the kinds that reach the default case ask for
// that one fish.
bool ServingWorkerController::Carries(PickupObjectType kind) const {
    const sakanova::Stack* pile = Stack();
    if (!pile) return false;
    switch (kind) {
        case PickupObjectType::Fish:
            return pile->IsGetFish();
        case PickupObjectType::Farm:
            return pile->IsGetFarm();
        case PickupObjectType::Dish:
            return pile->IsGetDish();
        case PickupObjectType::None:
            return false;
        default:
            return pile->IsGetFish(kind);
    }
}

// ---- where to go ----

void ServingWorkerController::SetMove(sakanova::Stack* stack) {
    // Stored before the null test, so passing null clears the target and leaves the current walk
    // alone.
    m_targetStack.Reset(stack);
    if (!stack) return;
    engine::Transform* point = stack->NPCTargetTransform();
    SetMove(point ? point->position() : stack->transform()->position());
}

void ServingWorkerController::SetMove(const engine::Vec3& position) {
    m_targetPosition = position;
    if (engine::NavAgent* ai = m_ai.Get()) ai->SetDestination(position);
    // A point 0.5 away gives 0.25, below 0.3, and starts no walk: a standing worker stays idle and
    // acts on its server state in the next update. At 0.6 away, 0.36 starts one.
    if (SqrDistance(Position(), position) >= kArriveSquared) SetState(sakanova::CharacterState::Move);
    m_prevRemainDistance = 0;
    m_stillFrames = 0;
    m_prevPosition = Position();
}

void ServingWorkerController::SetPushMove(sakanova::Stack* stack) {
    // Set before the walk, because SetMove may start none, and UpdateIdle must then already find
    // Push.
    m_serverState = ServerState::Push;
    SetMove(stack);
}

// Leaves m_targetStack and the controller's record of this worker alone; callers that give up the
// target clear those themselves.
void ServingWorkerController::ToIdle() {
    m_serverState = ServerState::Idle;
    ServingType = PickupObjectType::None;
}

void ServingWorkerController::Unload() {
    if (sakanova::ServingController* c = Controller()) c->Forget(this);
    m_targetStack = nullptr;
    ToIdle();
    const engine::IntRange& need = VariableManager::instance()->EnableServingStackCount;
    engine::Random* rng = Rng();
    m_enableMoveServingNeedCount = rng ? rng->Range(need.x, need.y) : need.x;
}

void ServingWorkerController::WalkHome() {
    SetMove(m_originPosition);
}

// Once m_returnVisitLine is set, UpdateMove looks at nothing but the arrival. Without an exit the
// worker's own position is the goal, which counts as reached in the next update.
void ServingWorkerController::WalkOut() {
    if (sakanova::ServingController* c = Controller()) c->Forget(this);
    m_targetStack = nullptr;
    ToIdle();
    m_returnVisitLine = true;
    Stage* stage = Stage::Of(this);
    PathController* path = stage ? stage->PathManager() : nullptr;
    VisitLine* exit = path ? path->GetRandomWorkerGenerate() : nullptr;
    engine::Vec3 out = exit ? exit->transform()->position() : Position();
    m_targetPosition = out;
    if (engine::NavAgent* ai = m_ai.Get()) ai->SetDestination(out);
    m_prevPosition = Position();
    m_prevRemainDistance = 0;
    m_stillFrames = 0;
    // Always walks, even when already at the exit, so the pool takes it back on the next frame.
    SetState(sakanova::CharacterState::Move);
}

// Success shows as m_serverState leaving Idle, which happens only after every check has passed.
// m_researchTime is not reset here, so once the interval has run out a failed search is repeated
// on the next frame.
void ServingWorkerController::SearchTarget() {
    sakanova::ServingController* c = Controller();
    if (!c) return;
    sakanova::Stack* target = c->GetServingPullTarget(this);
    if (!target) return;
    auto giveUp = [&] {
        ServingType = PickupObjectType::None;
        // A search that came to nothing heads nowhere: others must not count on its take.
        c->Forget(this);
    };
    if ((ServingType == PickupObjectType::Fish || ServingType == PickupObjectType::Farm) &&
        !c->EnablePickup()) {
        // With pickup closed for fish and produce the worker turns to plates. The kind is set
        // before asking again, because the controller is handed the worker itself.
        ServingType = PickupObjectType::Dish;
        target = c->GetServingPullTarget(this);
        if (!target) {
            giveUp();
            return;
        }
    }
    // With a threshold of 3, a catch holding 2 is passed over and one holding 3 is taken. Other
    // kinds, single buffet fish included, are fetched in any amount.
    if (ServingType == PickupObjectType::Fish && target->StackCount() < m_enableMoveServingNeedCount) {
        giveUp();
        return;
    }
    int kind = static_cast<int>(ServingType);
    sakanova::Stack* own = Stack();
    // Asks about the delivery end before setting off, handing over the free room in the worker's
    // pile, or 0 without a pile. Kinds outside 0 to 49 skip this test.
    if (kind >= 0 && kind < 50 && !c->IsEnablePush(ServingType, own ? own->RemainCount() : 0)) {
        giveUp();
        return;
    }
    m_serverState = ServerState::Pull;
    SetMove(target);
}

void ServingWorkerController::Fire() {
    // For a loaded worker this only sets the flag. UpdateIdle acts on it once the worker stands
    // idle and empty, UpdateMove when it arrives empty.
    EmployState = sakanova::EmployState::Fire;
    // With a load it delivers first; its pile takes nothing more meanwhile.
    if (CarriedCount() == 0) WalkOut();
}

// ---- per frame ----

void ServingWorkerController::Update() {
    switch (CharacterState()) {
        case sakanova::CharacterState::Idle:
            UpdateIdle();
            break;
        case sakanova::CharacterState::Move:
            UpdateMove();
            break;
        default:
            break;
    }
    // Walking workers keep to the floor plane.
    if (CharacterState() == sakanova::CharacterState::Move) {
        // The state is read again because the update above may have changed it. Only heights above
        // 0 are pulled down; lower ones stay.
        engine::Vec3 p = Position();
        if (p.y > 0) transform()->SetPosition(engine::Vec3(p.x, 0, p.z));
    }
}

// The Push and Pull cases return on every path, so the code below the switch runs for Idle alone.
void ServingWorkerController::UpdateIdle() {
    sakanova::ServingController* c = Controller();
    sakanova::Stack* own = Stack();
    int carried = CarriedCount();
    switch (m_serverState) {
        case ServerState::Push: {
            if (carried == 0) {
                // Unload comes first because it sets Idle, and only in that state does UpdateMove
                // search for work on the way home.
                Unload();
                WalkHome();
                return;
            }
            sakanova::Stack* target = m_targetStack.Get();
            // The load is kept: back in Idle, the next update finds items in hand and looks for
            // another pile.
            if (!target || !c) {
                ToIdle();
                return;
            }
            if (target->Max()) {
                // Full: another pile of the kind if one is open, else wait for room here.
                sakanova::Stack* next = c->GetServingPushTarget(this, target);
                if (next && next != target) SetMove(next);
                return;
            }
            if (Carries(ServingType)) return;  // the pile is taking them
            // The kind ran out here but it still carries another: bring that where it belongs.
            ServingType = CarriedKind();
            sakanova::Stack* next = c->GetServingPushTarget(this, target);
            SetMove(next && next != target ? next : target);
            return;
        }
        case ServerState::Pull: {
            if (!c) {
                ToIdle();
                return;
            }
            if (own && own->Max()) {
                // If no pile is open the worker stays in Pull and asks again on the next update.
                if (sakanova::Stack* next = c->GetServingPushTarget(this, m_targetStack.Get()))
                    SetPushMove(next);
                return;
            }
            sakanova::Stack* target = m_targetStack.Get();
            if (!target) {
                ToIdle();
                return;
            }
            if (target->StackCount() > 0) return;  // still taking from it
            // The pile ran dry before the load was full.
            if (ServingType != PickupObjectType::Fish) {
                // Other kinds top up at a further pile, still in Pull, before delivering; a fish
                // carrier leaves with what it has.
                if (sakanova::Stack* other = c->GetServingPullTarget(this)) {
                    SetMove(other);
                    return;
                }
            }
            if (carried == 0) {
                // Nothing to deliver: search again rather than walk to a pile empty-handed.
                c->Forget(this);
                m_targetStack = nullptr;
                ToIdle();
                return;
            }
            if (sakanova::Stack* next = c->GetServingPushTarget(this, target)) SetPushMove(next);
            return;
        }
        case ServerState::Idle:
            break;
    }

    // An empty worker first sits out m_waitTime and then collects m_researchTime: with a wait of 1
    // and a ResearchTime of 0.5 the first search comes after about 1.5 seconds.
    if (carried == 0) {
        if (EmployState == sakanova::EmployState::Fire) {
            WalkOut();
            return;
        }
        float dt = FrameTime();
        if (m_waitTime > 0) {
            m_waitTime -= dt;
            // Runs once, in the frame the pause ends, and brings back a worker that stands away
            // from its corner.
            if (m_waitTime <= 0 && SqrDistance(Position(), m_originPosition) >= kArriveSquared) WalkHome();
            return;
        }
        m_researchTime += dt;
        if (m_researchTime > VariableManager::instance()->ResearchTime) SearchTarget();
        return;
    }
    // Standing with a load (hired or restored with items, or a pile that gave out): deliver it.
    m_serverState = ServerState::Push;
    ServingType = CarriedKind();
    sakanova::Stack* next = c ? c->GetServingPushTarget(this, m_targetStack.Get()) : nullptr;
    // Getting the old target back counts as no answer. The worker returns to Idle with its load
    // and asks again on the next update.
    if (!next || next == m_targetStack.Get()) {
        ToIdle();
        return;
    }
    SetMove(next);
}

void ServingWorkerController::UpdateMove() {
    engine::Vec3 position = Position();
    float moved = SqrDistance(position, m_prevPosition);
    bool arrived = SqrDistance(position, m_targetPosition) < kArriveSquared;
    // On the way out there is no search and no stuck check, whatever the server state says.
    if (m_returnVisitLine) {
        if (arrived) {
            if (NPCGenerateManager* generator = NPCGenerateManager::TryInstance()) {
                generator->ReturnHireNPC(this);
                return;
            }
        }
    } else if (!arrived) {
        if (m_serverState != ServerState::Idle) {
            // The previous frame counts too. After a moving frame the first still one gives 0,
            // then 1, 2, 3, so the walk is renewed on the fourth; right after SetMove, which
            // zeroes the old value, on the third.
            m_stillFrames =
                moved < kStillSquared && m_prevRemainDistance < kStillSquared ? m_stillFrames + 1 : 0;
            if (m_stillFrames >= kStuckFrames) {
                // Stuck: plan the walk afresh.
                if (engine::NavAgent* ai = m_ai.Get()) ai->ResetPath();
                // If the pile is gone the worker heads home still in Pull or Push, and falls back
                // to Idle once it stands there.
                if (sakanova::Stack* target = m_targetStack.Get())
                    SetMove(target);
                else
                    WalkHome();
                return;
            }
        } else {
            // Walking home it keeps an eye out for work.
            m_researchTime += FrameTime();
            if (m_researchTime > VariableManager::instance()->ResearchTime) {
                SearchTarget();
                // SetMove has just reset the measurements for the new walk; running on would
                // overwrite them with this frame's movement.
                if (m_serverState != ServerState::Idle) return;
            }
        }
    } else if (EmployState == sakanova::EmployState::Hire || CarriedCount() > 0) {
        if (m_serverState == ServerState::Push && !Carries(ServingType)) {
            m_serverState = ServerState::Idle;
            // The pile took the whole load on the way in: the next search is open to every
            // kind again, or a fish carrier would never clear a full plate pile.
            if (CarriedCount() == 0) Unload();
        }
        if (m_serverState == ServerState::Idle) {
            // Both timers restart, so the next search waits 1 to 4 seconds plus the search
            // interval. The pause holds back only an empty worker: one with items left goes on
            // delivering in UpdateIdle.
            m_researchTime = 0;
            engine::Random* rng = Rng();
            m_waitTime = rng ? rng->Range(1.0f, 4.0f) : 1.0f;
            if (engine::Transform* spot = m_originIntecration.Get())
                transform()->SetRotation(spot->rotation());
        }
        SetState(sakanova::CharacterState::Idle);
    } else {
        WalkOut();
        return;
    }
    // Kept for the next frame's stuck test.
    m_prevRemainDistance = moved;
    m_prevPosition = position;
}

}  // namespace sakanova
