/*
 * Steers the player character by the joystick and keeps his speed in line with the boost.
 * Initialize finds the mover and the joystick, and until then Update returns at once. OnEnable
 * reads the current boost and registers BuffReceiver, which passes later Boost values to SetSpeed.
 * Update then uses the stored speed each frame, turning him first and moving him along his new
 * forward direction.
 */
#include "game/characters/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/PlayerMover.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/characters/CameraFollow.h"
#include "game/core/BuffManager.h"
#include "game/core/VariableManager.h"
#include "game/data/DataManager.h"
#include "game/stacks/JiggleStack.h"
#include "game/ui/Joystick.h"
#include "game/ui/UIManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(PlayerController)

namespace {
// Below this push the boss keeps facing where he faced: a stick barely off centre points
// nowhere in particular.
constexpr float kTurnThreshold = 0.01f;
}  // namespace

void PlayerController::Reflect(engine::FieldTable<PlayerController>& t) {
    t.Inherit<WorkerController>();
    t.Field("moveSpeed", &PlayerController::moveSpeed);
}

void PlayerController::Initialize() {
    WorkerController::Initialize();
    characterController = GetComponent<engine::PlayerMover>();
    joystick = UIManager::instance()->joystick();
    joystick->SetEnabled(true);
    if (auto* pile = dynamic_cast<JiggleStack*>(Stack())) pile->Initialize(transform());
    CameraFollow::instance()->FollowStart(transform(), true, true, nullptr);
}

void PlayerController::SetState(sakanova::CharacterState state) {
    WorkerController::SetState(state);
}

void PlayerController::OnEnable() {
    BuffManager* buffs = BuffManager::instance();
    if (!buffs) return;
    SetSpeed(buffs->GetBuffAbility(BuffType::Boost));
    // Removing first keeps a repeated enable from adding a second registration.
    buffs->RemoveBuffReceiver(this);
    buffs->AddBuffReceiver(this, [this](BuffType type, float value) { BuffReceiver(type, value); });
}

void PlayerController::OnDisable() {
    // The buff manager outlives stages; it must not call a boss that is gone.
    if (BuffManager* buffs = BuffManager::TryInstance()) buffs->RemoveBuffReceiver(this);
}

void PlayerController::BuffReceiver(BuffType buffType, float value) {
    if (buffType == BuffType::Boost) SetSpeed(value);
}

// Multiplies base speed, upgrade ability and boost, then applies the cap: 5 × 1.2 × 2 gives 12,
// which a cap of 10 cuts to 10, so the animator's Speed becomes 2. Without a DataManager the
// ability is 0 and he stands still. A change to PlayerSpeedLv shows only after the next call.
void PlayerController::SetSpeed(float boostSpeed) {
    DataManager* data = DataManager::instance();
    float ability = data ? data->GetWorkerAbility(WorkerUpgradeType::PlayerSpeedUp, PlayerSpeedLv) : 0.0f;
    VariableManager* vars = VariableManager::instance();
    float cap = vars ? vars->WorkerMoveMaxSpeed : moveSpeed;
    speed = std::min(moveSpeed * ability * boostSpeed, cap);
    // NaN passes through std::min, because comparing it with the cap is false, so it is caught
    // here before it can reach his position.
    if (!std::isfinite(speed) || speed < 0) speed = 0;
    SetAnimatorFloat("Speed", moveSpeed > 0 ? speed / moveSpeed : 0.0f);
    SetAnimatorFloat("AnimationSpeed", boostSpeed > 1 ? 1.0f : 0.5f);
}

void PlayerController::Update() {
    if (!joystick) return;
    // At a station the station positions him; the stick neither moves him nor stands him up.
    if (m_characterState != sakanova::CharacterState::Idle &&
        m_characterState != sakanova::CharacterState::Move)
        return;
    if (!joystick->Held()) {
        SetState(sakanova::CharacterState::Idle);
        return;
    }
    engine::Vec2 d = joystick->Direction();
    float m = glm::length(d);
    lookDirection = d;
    engine::Transform* t = transform();
    if (m > kTurnThreshold) t->SetRotation(engine::LookRotation(engine::Vec3(d.x, 0, d.y)));
    float dt = engine::FrameTime::Delta();
    // The push length scales the step: at speed 6, a half push over 0.02 s moves him 0.06 units.
    engine::Vec3 step = t->forward() * speed * m * dt;
    if (engine::PlayerMover* mover = characterController.Get())
        mover->Move(step);
    else
        t->Translate(step);
    SetState(sakanova::CharacterState::Move);
    engine::Vec3 p = t->position();
    // Puts him back on the plane y = 0 if the move changed his height.
    if (p.y != 0) t->SetPosition(engine::Vec3(p.x, 0, p.z));
}

}  // namespace sakanova
