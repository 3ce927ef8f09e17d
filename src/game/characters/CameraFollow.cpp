#include "game/characters/CameraFollow.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"

namespace sakanova {

void CameraFollow::Reflect(engine::FieldTable<CameraFollow>& t) {
    t.Field("cameraSpeed", &CameraFollow::cameraSpeed);
    t.Field("direction", &CameraFollow::direction);
    t.Field("distance", &CameraFollow::distance);
}

SAKANOVA_REGISTER_COMPONENT(CameraFollow)

namespace {
constexpr float kArriveSquaredDistance = 0.1f;
}

void CameraFollow::Awake() {
    SingletonComponent::Awake();
    // A rig made without a scene still renders: it brings its own camera, looking along the
    // offset at the middle of the restaurant until it has a target.
    if (!GetComponent<engine::Camera>()) {
        gameObject()->AddComponent<engine::Camera>();
        if (glm::length(direction) > 0) transform()->SetRotation(engine::LookRotation(-direction));
        transform()->SetPosition(direction * distance);
    }
    // No per-frame work until there is something to follow.
    SetEnabled(false);
}

engine::Vec3 CameraFollow::GoalFor(const engine::Transform* t) const {
    engine::Vec3 p = t->position();
    if (followMin.x <= followMax.x) p.x = std::clamp(p.x, followMin.x, followMax.x);
    if (followMin.y <= followMax.y) p.z = std::clamp(p.z, followMin.y, followMax.y);
    return p + direction * distance;
}

void CameraFollow::FollowStart(engine::Transform* newTarget, bool force, bool direct,
                               std::function<void()> onArrive) {
    // A glide in progress is one with something to glide to; a target that vanished mid-glide
    // must not make the camera deaf to every later request.
    if (!force && cameraState == CameraState::Move && target.Get() && enabled()) return;
    SetEnabled(true);
    target = newTarget;
    arriveAction = std::move(onArrive);
    if (!newTarget) return;
    engine::Vec3 goal = GoalFor(newTarget);
    if (direct) {
        cameraState = CameraState::Lock;
        transform()->SetPosition(goal);
    } else {
        cameraState = CameraState::Move;
        m_cameraSpeed = std::max(cameraSpeed, glm::length(goal - transform()->position()));
    }
}

void CameraFollow::FollowEnd() {
    target = nullptr;
    SetEnabled(false);
}

void CameraFollow::LateUpdate() {
    engine::Transform* t = target.Get();
    if (!t) return;
    engine::Vec3 goal = GoalFor(t);
    if (cameraState == CameraState::Lock) {
        transform()->SetPosition(goal);
        return;
    }
    float dt = engine::FrameTime::Delta();
    engine::Vec3 p = engine::MoveTowards(transform()->position(), goal, m_cameraSpeed * dt);
    transform()->SetPosition(p);
    engine::Vec3 d = goal - p;
    if (glm::dot(d, d) < kArriveSquaredDistance) {
        cameraState = CameraState::Lock;
        // Taken before the call: the callback may start the next glide with its own callback.
        std::function<void()> action = std::move(arriveAction);
        arriveAction = nullptr;
        if (action) action();
    }
}

}  // namespace sakanova
