/*
 * Turns the camera's transform and lens fields into view and projection matrices, then uses their
 * product forwards to place a world point in pixels and inverted to cast a ray through a pixel.
 */
#include "engine/scene/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(Camera)

void Camera::Reflect(FieldTable<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClip", &Camera::nearClip);
    t.Field("farClip", &Camera::farClip);
    t.Field("pixelSize", &Camera::pixelSize);
}

Mat4 Camera::ViewMatrix() const {
    const Transform* t = transform();
    Vec3 eye = t->position();
    return glm::lookAtLH(eye, eye + t->forward(), t->up());
}

Mat4 Camera::ProjectionMatrix() const {
    // The default 720 by 1280 gives 0.5625; a height of zero falls back to 1.
    float aspect = pixelSize.y > 0 ? pixelSize.x / pixelSize.y : 1.0f;
    return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(world, 1.0f);
    float w = clip.w;
    // Points level with the eye have w near 0, which would make the divide overflow.
    if (std::fabs(w) < 1e-7f) w = 1e-7f;
    Vec3 ndc = Vec3(clip) / w;
    // World units along the view axis, so negative behind the camera; ndc.z is not linear in
    // distance.
    float depth = glm::dot(world - transform()->position(), transform()->forward());
    return Vec3((ndc.x * 0.5f + 0.5f) * pixelSize.x, (ndc.y * 0.5f + 0.5f) * pixelSize.y, depth);
}

void Camera::ScreenPointToRay(const Vec2& screen, Vec3* origin, Vec3* direction) const {
    Vec2 ndc((screen.x / pixelSize.x) * 2.0f - 1.0f, (screen.y / pixelSize.y) * 2.0f - 1.0f);
    Mat4 inv = glm::inverse(ProjectionMatrix() * ViewMatrix());
    // Depth runs from -1 (near) to 1 (far) under the _NO projection, so the ray starts on the near
    // plane, not at the eye.
    Vec4 n = inv * Vec4(ndc, -1.0f, 1.0f);
    Vec4 f = inv * Vec4(ndc, 1.0f, 1.0f);
    Vec3 a = Vec3(n) / n.w, b = Vec3(f) / f.w;
    *origin = a;
    *direction = glm::normalize(b - a);
}

}  // namespace sakanova::engine
