#pragma once
// The boss, steered by the on-screen stick. He walks where the stick points, as fast as it is
// pushed, over the restaurant's floor and never through its walls; at a station he works and
// the stick does not move him. His pace grows with his speed upgrade and the boost.
#include "engine/math/MathTypes.h"
#include "engine/scene/ObjectRef.h"
#include "game/characters/WorkerController.h"
#include "game/core/BuffType.h"

namespace sakanova {

namespace engine {
class PlayerMover;
}
class Joystick;

class PlayerController : public WorkerController {
    SAKANOVA_COMPONENT(PlayerController)
  public:
    float moveSpeed = 5.0f;  // units per second at level 1 without boost
    Joystick* joystick = nullptr;
    engine::Vec2 lookDirection{0, 0};
    engine::ObjectRef<engine::PlayerMover> characterController;
    float speed = 0;

    // Upgrade levels shared by every boss, set by the stage from the save.
    static inline int PlayerSpeedLv = 1;
    static inline int PlayerCarryLv = 1;

    static void Reflect(engine::FieldTable<PlayerController>& t);

    void Initialize() override;
    void SetState(sakanova::CharacterState state) override;
    void SetSpeed(float boostSpeed) override;
    void BuffReceiver(BuffType buffType, float value);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace sakanova
