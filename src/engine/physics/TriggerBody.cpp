/*
 * Offers a sphere in world space to the trigger world while enabled, worked out from the transform
 * at each call.
 */
#include "engine/physics/TriggerBody.h"

#include <cmath>

#include "engine/physics/TriggerWorld.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(TriggerBody)

void TriggerBody::Reflect(FieldTable<TriggerBody>& t) {
    t.Field("center", &TriggerBody::center);
    t.Field("radius", &TriggerBody::radius);
}

void TriggerBody::OnEnable() {
    // Remembered so that OnDisable leaves the world that was joined, whatever Current() returns by
    // then.
    m_world = TriggerWorld::Current();
    if (m_world) m_world->Register(this);
}

void TriggerBody::OnDisable() {
    if (m_world) m_world->Unregister(this);
    m_world = nullptr;
}

Vec3 TriggerBody::WorldCenter() const {
    return transform()->TransformPoint(center);
}

float TriggerBody::WorldRadius() const {
    Vec3 s = glm::abs(transform()->lossyScale());
    // Radius 0.5 under scale (1, -3, 2) gives 0.5 * 3 = 1.5; mirrored scales count by their size.
    return std::fabs(radius) * std::max({s.x, s.y, s.z});
}

}  // namespace sakanova::engine
