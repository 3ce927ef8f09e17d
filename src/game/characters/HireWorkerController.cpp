/*
 * Runs a hired worker as a small loop: idle until the search timer passes, pick a seat, walk to
 * it, then stand idle there until the seat sets a working state. The target seat and its record of
 * who holds it steer the loop: while walking, UpdateMove compares that record with this worker and
 * searches again when somebody else has the place. With no free seat the target is the home spot.
 * Fire breaks the loop by releasing the seat and walking the worker to an exit, where the
 * generator takes it back.
 */
#include "game/characters/HireWorkerController.h"

#include <algorithm>

#include "engine/nav/NavAgent.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/core/VariableManager.h"
#include "game/seating/VisitLine.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/CounterSeat.h"
#include "game/stations/FishingSeat.h"
#include "game/stations/WorkerSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(HireWorkerController)

namespace {

// Closer than this (squared) to its target point the worker counts as there.
constexpr float kArriveSquared = 0.3f;

float SqrDistance(const engine::Vec3& a, const engine::Vec3& b) {
    engine::Vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

void HireWorkerController::Reflect(engine::FieldTable<HireWorkerController>& t) {
    t.Inherit<HumanController>();
    t.Field("m_ai", &HireWorkerController::m_ai);
}

void HireWorkerController::Awake() {
    HumanController::Awake();
    if (!m_ai) m_ai = GetComponent<engine::NavAgent>();
}

engine::Vec3 HireWorkerController::Position() const {
    return transform()->position();
}

void HireWorkerController::Initialize() {
    HumanController::Initialize();
    m_targetWorkerSeat = nullptr;
    m_time = 0;
    if (engine::NavAgent* ai = m_ai.Get()) ai->SetEnabled(true);
    // The seat's back link is cleared only while it still names this worker, so a binding since
    // given to another stays intact.
    if (WorkerSeat* old = FixSeat.Get(); old && old->m_fixWorker.Get() == this) old->m_fixWorker = nullptr;
    FixSeat = nullptr;
    EmployState = sakanova::EmployState::Hire;
    // Target and previous position start at the current spot, so no destination from an earlier
    // use is left over.
    m_prevPosition = m_targetPosition = Position();
}

void HireWorkerController::Initialize(engine::Transform* origin) {
    Initialize();
    // Set after the reset, which does not touch the home spot; calling the plain Initialize alone
    // keeps the old home.
    m_originInteration.Reset(origin);
}

void HireWorkerController::SetFixSeat(WorkerSeat* seat) {
    FixSeat.Reset(seat);
    // The link is kept on both sides: the worker knows its seat and the seat knows whom it is
    // reserved for.
    if (seat) seat->m_fixWorker = this;
}

void HireWorkerController::SetPosition(const engine::Vec3& position, const engine::Quat& rotation) {
    transform()->SetPositionAndRotation(position, rotation);
    // The stored target moves along with the agent's destination; otherwise the arrival test would
    // still measure against the old goal.
    m_targetPosition = m_prevPosition = position;
    if (engine::NavAgent* ai = m_ai.Get()) {
        ai->SetDestination(position);
        ai->Warp(position, rotation);
    }
}

void HireWorkerController::SetState(sakanova::CharacterState state) {
    HumanController::SetState(state);
    // Runs even when the base class returns early for an unchanged state, so the agent's
    // permission to move always matches the state asked for.
    if (engine::NavAgent* ai = m_ai.Get()) ai->SetCanMove(state == sakanova::CharacterState::Move);
}

void HireWorkerController::SetSpeed(float boostSpeed) {
    VariableManager* v = VariableManager::instance();
    // The boost is applied before the cap: base 3, boost 2 and maximum 5 give 5, not 6.
    float speed = std::min(v->WorkerMoveSpeed * boostSpeed, v->WorkerMoveMaxSpeed);
    if (engine::NavAgent* ai = m_ai.Get()) {
        ai->speed = speed;
        ai->angularSpeed = std::min(v->WorkerMoveRotateSpeed * boostSpeed, v->WorkerMoveMaxRotateSpeed);
    }
    // The animator gets the capped speed relative to the base, 5 / 3 or about 1.67 in that case,
    // so the steps keep pace with the ground covered. A base of zero falls back to 1 instead of
    // dividing by it.
    SetAnimatorFloat("Speed", v->WorkerMoveSpeed > 0 ? speed / v->WorkerMoveSpeed : 1.0f);
    SetAnimatorFloat("AnimationSpeed", boostSpeed > 1 ? 1.0f : 0.5f);
}

void HireWorkerController::SetCharacter(CharacterType type) {
    HumanController::SetCharacter(type);
    // FindSeat chooses the kind of seat by this value, so the look and the job change together.
    NPCType = type;
}

// ---- where to go ----

WorkerSeat* HireWorkerController::FindSeat() const {
    Stage* stage = Stage::Of(this);
    if (!stage) return nullptr;
    switch (NPCType) {
        case CharacterType::Fishing:
            return stage->GetBlankFishing();
        case CharacterType::Counter:
            return stage->GetCounterSeat();
        case CharacterType::Cooking:
            return stage->GetBlankChefSeat();
        default:
            return nullptr;
    }
}

void HireWorkerController::SetMove() {
    // A bound seat is taken as the target without asking whether it is free, and no other seat is
    // considered.
    if (WorkerSeat* fixed = FixSeat.Get()) {
        SetMove(fixed);
        return;
    }
    // Cleared before the search, so that on the way home UpdateMove sees no seat and treats the
    // arrival as reaching home.
    m_targetWorkerSeat = nullptr;
    if (NPCType != CharacterType::Fishing && NPCType != CharacterType::Counter &&
        NPCType != CharacterType::Cooking)
        return;
    if (WorkerSeat* seat = FindSeat()) {
        SetMove(seat);
        return;
    }
    if (engine::Transform* home = m_originInteration.Get()) SetMove(home->position());
}

void HireWorkerController::SetMove(WorkerSeat* workerSeat) {
    m_targetWorkerSeat.Reset(workerSeat);
    if (!workerSeat) return;
    // The seat's standing point is preferred; a seat without one is approached at its own
    // position.
    engine::Transform* point = workerSeat->NPCTransform();
    SetMove(point ? point->position() : workerSeat->transform()->position());
}

void HireWorkerController::SetMove(const engine::Vec3& targetPosition) {
    m_targetPosition = targetPosition;
    if (engine::NavAgent* ai = m_ai.Get()) ai->SetDestination(targetPosition);
    m_prevPosition = Position();
    // Within the limit the state stays as it is: a target 0.5 away gives 0.25 and starts no walk.
    if (SqrDistance(Position(), targetPosition) > kArriveSquared) SetState(sakanova::CharacterState::Move);
}

void HireWorkerController::Fire() {
    EmployState = sakanova::EmployState::Fire;
    // Read before the target is cleared below, since the seat is needed to release it.
    WorkerSeat* seat = m_targetWorkerSeat.Get();
    sakanova::CharacterState s = CharacterState();
    // A cashier is released too, or the counter would stay bound to someone who left.
    if (seat && seat->Worker.Get() == this &&
        (s == sakanova::CharacterState::Fishing || s == sakanova::CharacterState::Cook ||
         s == sakanova::CharacterState::Daze || s == sakanova::CharacterState::Counter))
        seat->LeaveWorkerSeat();
    m_targetWorkerSeat = nullptr;
    Stage* stage = Stage::Of(this);
    PathController* path = stage ? stage->PathManager() : nullptr;
    VisitLine* exit = path ? path->GetRandomWorkerGenerate() : nullptr;
    // Without an exit route the worker's own position is the goal, which counts as reached at the
    // next update.
    engine::Vec3 out = exit ? exit->transform()->position() : Position();
    m_targetPosition = out;
    if (engine::NavAgent* ai = m_ai.Get()) ai->SetDestination(out);
    m_prevPosition = Position();
    // Always walks, even when already at the exit, so the pool takes it back on the next frame.
    SetState(sakanova::CharacterState::Move);
}

// ---- per frame ----

bool HireWorkerController::AtWork() const {
    WorkerSeat* seat = m_targetWorkerSeat.Get();
    return seat && seat->Worker.Get() == this;
}

void HireWorkerController::Update() {
    switch (CharacterState()) {
        case sakanova::CharacterState::Idle:
            // Already recorded by its seat, the worker waits for the seat to act and the search
            // timer stands still.
            if (AtWork()) break;
            m_time += engine::FrameTime::Delta();
            if (m_time > VariableManager::instance()->ResearchTime) SetMove();
            break;
        case sakanova::CharacterState::Move:
            UpdateMove();
            break;
        default:
            break;  // the work place drives the worker
    }
    // Walking workers keep to the floor plane.
    if (CharacterState() == sakanova::CharacterState::Move) {
        // Only a height above zero is flattened; the state is read again because UpdateMove may
        // just have ended the walk.
        engine::Vec3 p = Position();
        if (p.y > 0) transform()->SetPosition(engine::Vec3(p.x, 0, p.z));
    }
}

void HireWorkerController::UpdateMove() {
    engine::Vec3 position = Position();
    bool arrived = SqrDistance(position, m_targetPosition) < kArriveSquared;
    WorkerSeat* seat = m_targetWorkerSeat.Get();
    if (EmployState == sakanova::EmployState::Fire) {
        if (arrived) {
            if (NPCGenerateManager* generator = NPCGenerateManager::TryInstance()) {
                generator->ReturnHireNPC(this);
                // Leaves at once, so nothing is written to the worker after it was handed back.
                // Without a generator it stays in Move and tries again next frame.
                return;
            }
        }
    } else if (arrived) {
        if (!seat) {
            SetState(sakanova::CharacterState::Idle);
            // A full ResearchTime has to pass at home before the next search.
            m_time = 0;
            if (engine::Transform* home = m_originInteration.Get())
                transform()->SetRotation(home->rotation());
        } else if (seat->Worker.Get() != this) {
            // Reaching the spot is not enough: unless the seat has recorded this worker by now,
            // the search starts over.
            SetMove();
        } else {
            if (engine::Transform* point = seat->NPCTransform()) transform()->SetRotation(point->rotation());
            // Idle with the seat's record in place makes AtWork true, which keeps Update from
            // searching again.
            SetState(sakanova::CharacterState::Idle);
        }
    } else if (seat) {
        HumanController* holder = seat->Worker.Get();
        if (holder && holder != this) {
            SetMove();  // someone else took the place on the way
        } else if (position == m_prevPosition) {
            // No movement at all since the last frame means the agent has stalled, so the same
            // destination is issued again.
            if (engine::NavAgent* ai = m_ai.Get()) ai->SetDestination(m_targetPosition);
        }
    }
    m_prevPosition = Position();
}

}  // namespace sakanova
