#pragma once
// The camera rig that follows the boss at a fixed angle. It either sits on its target or
// glides to a new one (a station the tutorial shows, a worker just hired) and says once when
// it has arrived. It never turns the camera.
#include <functional>

#include "engine/math/MathTypes.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/scene/Transform.h"
#include "game/core/CameraState.h"
#include "game/core/SingletonComponent.h"

namespace sakanova {

class CameraFollow : public SingletonComponent<CameraFollow> {
    SAKANOVA_COMPONENT(CameraFollow)
  public:
    float cameraSpeed = 10.0f;                  // slowest glide, units per second
    engine::Vec3 direction{0.0f, 1.4f, -1.0f};  // times `distance`: the camera's offset from its target
    float distance = 11.0f;
    engine::ObjectRef<engine::Transform> target;
    float m_cameraSpeed = 0;  // of the glide in progress
    CameraState cameraState = CameraState::Lock;
    std::function<void()> arriveAction;
    // Where on the floor (x, z) the followed point may go, so that the view stays on the
    // restaurant when the boss walks along its edges; set from the stage in play.
    engine::Vec2 followMin{-1e9f, -1e9f};
    engine::Vec2 followMax{1e9f, 1e9f};

    static void Reflect(engine::FieldTable<CameraFollow>& t);

    engine::Transform* Target() const { return target.Get(); }
    // Follows `target`: at once (`direct`) or gliding there, calling `arriveAction` once on
    // arrival. Without `force` a request made during a glide is ignored.
    void FollowStart(engine::Transform* newTarget, bool force, bool direct, std::function<void()> onArrive);
    void FollowEnd();
    // Where the camera sits for `t`: its position, held inside the follow area, plus the offset.
    engine::Vec3 GoalFor(const engine::Transform* t) const;

    void Awake() override;
    // After every other per-frame change, so the camera shows where the boss ended up.
    void LateUpdate() override;
};

}  // namespace sakanova
