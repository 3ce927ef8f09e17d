#pragma once
// Figures built in code for the character tests: a boss with his mover, body, animator and
// pile; a small restaurant floor with a wall across it; and the stick set from a test.
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/PlayerMover.h"
#include "engine/physics/TriggerBody.h"
#include "engine/scene/GameObject.h"
#include "game/characters/PlayerController.h"
#include "game/stacks/PlayerStack.h"
#include "game/stage/Stage.h"

namespace sakanova::test {

struct Boss {
    PlayerController* player = nullptr;
    PlayerStack* pile = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* t() const { return player->transform(); }
};

// The boss at `at`, initialised as the stage does it. With `animated` his model has the
// figures' clip timeline, so state changes reach a real animator.
inline Boss MakeBoss(engine::Scene& scene, engine::Vec3 at = engine::Vec3(0), bool animated = true) {
    Boss b;
    engine::GameObject* go = scene.CreateObject("Player");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::PlayerMover>();
    go->AddComponent<engine::TriggerBody>()->radius = 0.35f;
    engine::GameObject* model = scene.CreateObject("Model", go->transform());
    if (animated) {
        b.animator = model->AddComponent<engine::Animator>();
        b.animator->controller = "Human";
        b.animator->Awake();
    }
    engine::GameObject* pileObject = scene.CreateObject("Stack", go->transform());
    pileObject->transform()->SetLocalPosition(engine::Vec3(0, 0.6f, 0.4f));
    b.pile = pileObject->AddComponent<PlayerStack>();
    b.player = go->AddComponent<PlayerController>();
    b.player->Initialize();
    return b;
}

inline engine::JoystickState& Stick() {
    return engine::Engine::Current()->input().joystick;
}
inline void Push(engine::Vec2 direction) {
    Stick().held = true;
    Stick().direction = direction;
}
inline void Release() {
    Stick().held = false;
    Stick().direction = {0, 0};
}

// A 10 × 10 floor centred on the origin with a wall across the middle: x from -3 to 3,
// z from -0.2 to 0.2. Built as a stage, so its navmesh comes from BuildStageNavMesh.
inline constexpr float kFloorHalf = 5.0f;
inline constexpr float kWallHalfLength = 3.0f;
inline constexpr float kWallHalfThickness = 0.2f;

inline Stage* MakeWalledStage(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("TestStage");
    Stage* stage = root->AddComponent<Stage>();
    engine::GameObject* floor = scene.CreateObject("Floor", root->transform());
    auto* surface = floor->AddComponent<engine::NavSurface>();
    surface->center = engine::Vec3(0, -0.1f, 0);
    surface->size = engine::Vec3(2 * kFloorHalf, 0.2f, 2 * kFloorHalf);
    engine::GameObject* wall = scene.CreateObject("Wall", root->transform());
    wall->transform()->SetPosition(engine::Vec3(0, 0.6f, 0));
    auto* obstacle = wall->AddComponent<engine::NavObstacle>();
    obstacle->center = engine::Vec3(0);
    obstacle->size = engine::Vec3(2 * kWallHalfLength, 1.2f, 2 * kWallHalfThickness);
    return stage;
}

}  // namespace sakanova::test
