/*
 * Enters an enabled zone in the running world and turns its local settings into the world-space
 * shape used for overlap tests. ComputeWorldShape reads the object's transform; Touches works from
 * that result alone, so a shape kept after the object moves is out of date.
 */
#include "engine/physics/TriggerZone.h"

#include <cmath>

#include "engine/physics/TriggerWorld.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(TriggerZone)

void TriggerZone::Reflect(FieldTable<TriggerZone>& t) {
    t.Field("shape", &TriggerZone::shape);
    t.Field("center", &TriggerZone::center);
    t.Field("size", &TriggerZone::size);
    t.Field("radius", &TriggerZone::radius);
    t.Field("detectLayers", &TriggerZone::detectLayers);
}

void TriggerZone::OnEnable() {
    m_world = TriggerWorld::Current();
    if (m_world) m_world->Register(this);
}

void TriggerZone::OnDisable() {
    // Leaves the world it entered, even if Current() has changed since.
    if (m_world) m_world->Unregister(this);
    m_world = nullptr;
}

uint32_t TriggerZone::DetectMask() const {
    // An empty list means no filter. Otherwise layers 0 and 3 give 1 | 8 = 9, and values outside
    // the range are skipped.
    if (detectLayers.empty()) return 0xFFFFFFFFu;
    uint32_t m = 0;
    for (Layer l : detectLayers) {
        int i = static_cast<int>(l);
        if (i >= 0 && i < kLayerCount) m |= 1u << i;
    }
    return m;
}

TriggerZone::WorldShape TriggerZone::ComputeWorldShape() const {
    const Transform* t = transform();
    WorldShape w{};
    w.shape = shape;
    w.center = t->TransformPoint(center);
    Vec3 s = glm::abs(t->lossyScale());
    if (shape == TriggerShape::Sphere) {
        w.radius = std::fabs(radius) * std::max({s.x, s.y, s.z});
        w.aabbMin = w.center - Vec3(w.radius);
        w.aabbMax = w.center + Vec3(w.radius);
        return w;
    }
    Quat r = t->rotation();
    w.axis[0] = r * kRight;
    w.axis[1] = r * kUp;
    w.axis[2] = r * kForward;
    w.half = glm::abs(size) * s * 0.5f;
    Vec3 ext(0);
    // Projects the turned box on the world axes: half (1, 1, 1) turned 45 degrees about up gives x
    // = 0.71 + 0.71.
    for (int i = 0; i < 3; ++i) ext += glm::abs(w.axis[i]) * w.half[i];
    w.aabbMin = w.center - ext;
    w.aabbMax = w.center + ext;
    return w;
}

bool TriggerZone::Touches(const WorldShape& zone, const Vec3& point, float radius) {
    Vec3 d = point - zone.center;
    if (zone.shape == TriggerShape::Sphere) {
        float reach = zone.radius + radius;
        return glm::dot(d, d) <= reach * reach;
    }
    // Distance from the box, axis by axis: exactly zero for a point inside.
    float gap2 = 0;
    for (int i = 0; i < 3; ++i) {
        // With half extents of 1 and d at (4, 5, 0) along the axes, gap2 is 9 + 16 = 25, so a
        // radius of 5 just touches.
        float beyond = std::fabs(glm::dot(d, zone.axis[i])) - zone.half[i];
        if (beyond > 0) gap2 += beyond * beyond;
    }
    return gap2 <= radius * radius;
}

}  // namespace sakanova::engine
