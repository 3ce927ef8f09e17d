#include "game/stacks/PickupObject.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/core/GameManager.h"
#include "game/core/VariableManager.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stage/Stage.h"

namespace sakanova {

void PickupObject::Reflect(engine::FieldTable<PickupObject>& t) {
    t.Field("m_pickupObjectType", &PickupObject::m_pickupObjectType);
}

SAKANOVA_REGISTER_COMPONENT(PickupObject)

namespace {
constexpr float kArrive = 0.1f;
const engine::Quat kIdentity(1, 0, 0, 0);

// Flights between piles happen in the stage's space, so a pile that moves (a walking
// carrier) does not drag items that are still in the air.
engine::Transform* StageRoot() {
    GameManager* gm = GameManager::TryInstance();
    return gm && gm->CurrentStage ? gm->CurrentStage->transform() : nullptr;
}
}  // namespace

void PickupObject::Initialize() {
    engine::Transform* t = transform();
    if (!init) {
        init = true;
        m_scale = t->lossyScale();
    }
    m_pickupObjectState = sakanova::PickupObjectState::Idle;
    SetUpdate(false);
    t->SetLocalScale(m_scale);
    m_callback = nullptr;
}

namespace {
// Flights that read: a long one takes longer than a hop, at this speed or slower, up to the
// cap so the restaurant never waits on a plate; a hop arcs low and a long flight up to the
// preset's height.
constexpr float kReadableFlySpeed = 8.0f;  // units per second over the floor
constexpr float kMaxFlySeconds = 1.0f;     // of the horizontal leg
constexpr float kFullArcDistance = 4.0f;   // flights this long or longer arc their full height
constexpr float kLeastArcShare = 0.3f;     // of the full height, for a hop on the spot

// `q` turned about the vertical only: the item keeps the heading it flies to and stays level
// in the air (a plate does not stand on its edge on its way to a slot that holds it upright).
engine::Quat Upright(const engine::Quat& q) {
    engine::Vec3 f = q * engine::kForward;
    f.y = 0;
    if (glm::dot(f, f) < 1e-8f) return engine::Quat(1, 0, 0, 0);
    return engine::LookRotation(glm::normalize(f));
}
}  // namespace

float PickupObject::ReadableFlyTime(float curveMoveTime, float distance) {
    if (!(curveMoveTime > 0)) return curveMoveTime;
    if (curveMoveTime >= kMaxFlySeconds) return curveMoveTime;  // a time the caller chose to be long
    return std::clamp(distance / kReadableFlySpeed, curveMoveTime, kMaxFlySeconds);
}

float PickupObject::ReadableArc(float flyHeightCurve, float distance) {
    return flyHeightCurve * std::clamp(distance / kFullArcDistance, kLeastArcShare, 1.0f);
}

void PickupObject::SetFly(bool parentChange, float addFlyHeight, float flyHeightCurve, float curveMoveTime) {
    SetUpdate(true);
    m_pickupObjectState = sakanova::PickupObjectState::Fly;
    engine::Transform* t = transform();
    if (parentChange) t->SetParent(StageRoot(), true);
    step = 0;
    curMoveTime = 0;
    t_startPosition = t->position();
    engine::Transform* target = targetTransform.Get();
    t_endPosition = target ? target->position() : t_startPosition;
    const float distance =
        glm::length(engine::Vec2(t_endPosition.x - t_startPosition.x, t_endPosition.z - t_startPosition.z));
    curveMoveTimeMax = ReadableFlyTime(curveMoveTime, distance);
    m_flyHeightCurve = ReadableArc(flyHeightCurve, distance);
    trajectoryHeight = std::max(t_endPosition.y, t_startPosition.y) + addFlyHeight;
}

void PickupObject::SetMove() {
    SetUpdate(true);
    m_pickupObjectState = sakanova::PickupObjectState::Move;
    if (engine::Transform* target = targetTransform.Get()) transform()->SetParent(target, true);
}

void PickupObject::GetMoney() {
    SetUpdate(true);
    m_pickupObjectState = sakanova::PickupObjectState::GetMoney;
    PickupObjectManager* manager = PickupObjectManager::instance();
    transform()->SetParent(manager ? manager->transform() : nullptr, true);
}

void PickupObject::Update() {
    float dt = engine::FrameTime::Delta();
    switch (m_pickupObjectState) {
        case sakanova::PickupObjectState::Fly:
            UpdateFly(dt);
            break;
        case sakanova::PickupObjectState::Move:
            UpdateMove(dt);
            break;
        case sakanova::PickupObjectState::GetMoney:
            UpdateGetMoney(dt);
            break;
        default:
            SetUpdate(false);
            break;
    }
}

bool PickupObject::SettleLocal(float dt) {
    const VariableManager* vm = VariableManager::instance();
    engine::Transform* t = transform();
    engine::Vec3 p = engine::MoveTowards(t->localPosition(), engine::Vec3(0), vm->FishingFlyMoveSpeed * dt);
    engine::Quat r = engine::RotateTowards(t->localRotation(), kIdentity, vm->FishingFlyRotSpeed);
    if (glm::length(p) <= kArrive) {
        t->SetLocalPosition(engine::Vec3(0));
        t->SetLocalRotation(kIdentity);
        return true;
    }
    t->SetLocalPosition(p);
    t->SetLocalRotation(r);
    return false;
}

void PickupObject::UpdateFly(float dt) {
    const VariableManager* vm = VariableManager::instance();
    engine::Transform* t = transform();
    engine::Transform* target = targetTransform.Get();
    engine::Vec3 goal = target ? target->position() : t_endPosition;
    // Level in the air, turning only to the slot's heading; the slot's own tilt comes on settling.
    engine::Quat goalRotation = Upright(target ? target->rotation() : t->rotation());
    switch (step) {
        case 0: {  // rise straight up to the cruise height
            engine::Vec3 p = t->position();
            p.y += vm->FishingFlyMoveSpeed * dt;
            if (p.y > trajectoryHeight) {
                p.y = trajectoryHeight;
                step = 1;
            }
            t->SetPositionAndRotation(
                p, engine::RotateTowards(t->rotation(), goalRotation, vm->FishingFlyRotSpeed));
            break;
        }
        case 1: {  // fly over, following where the target is now
            curMoveTime += dt;
            float u = curveMoveTimeMax > 0 ? curMoveTime / curveMoveTimeMax : 1.0f;
            float c = engine::Clamp01(u);
            engine::Vec3 p;
            p.x = t_startPosition.x + c * (goal.x - t_startPosition.x);
            p.z = t_startPosition.z + c * (goal.z - t_startPosition.z);
            float arc = engine::Clamp01(vm->FishFlyAnimationCurve.Evaluate(2.0f * (u < 0.5f ? u : 1.0f - u)));
            p.y = trajectoryHeight + m_flyHeightCurve * arc;
            t->SetPositionAndRotation(
                p, engine::RotateTowards(t->rotation(), goalRotation, vm->FishingFlyRotSpeed));
            if (u >= 1.0f) {
                if (!target) {
                    // The slot is gone: rest where the flight ended rather than at some origin.
                    Finish();
                    return;
                }
                t->SetParent(target, true);
                step = 2;
            }
            break;
        }
        case 2:  // settle into the slot
            if (SettleLocal(dt)) Finish();
            break;
        default:
            Finish();
            break;
    }
}

void PickupObject::UpdateMove(float dt) {
    if (SettleLocal(dt)) {
        m_pickupObjectState = sakanova::PickupObjectState::Idle;
        SetUpdate(false);
    }
}

void PickupObject::UpdateGetMoney(float dt) {
    engine::Transform* target = targetTransform.Get();
    PickupObjectManager* manager = PickupObjectManager::instance();
    if (!target) {
        if (manager) manager->ReturnPickupObject(this, true);
        return;
    }
    engine::Transform* t = transform();
    engine::Vec3 goal = target->position();
    engine::Vec3 p =
        engine::MoveTowards(t->position(), goal, VariableManager::instance()->MoneyFlyMoveSpeed * dt);
    t->SetPosition(p);
    if (glm::length(goal - p) <= kArrive && manager) manager->ReturnPickupObject(this, true);
}

void PickupObject::Finish() {
    step = 3;
    m_pickupObjectState = sakanova::PickupObjectState::Idle;
    SetUpdate(false);
    // Taken out before the call: the callback may start the next flight with a new callback.
    Callback callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) callback(this);
}

}  // namespace sakanova
