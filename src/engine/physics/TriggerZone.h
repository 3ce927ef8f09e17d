#pragma once
// A trigger zone: a box or a sphere on its object's layer. Bodies entering, staying in and
// leaving it are reported to every component of the zone's object (Component::OnTrigger*).
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/meta/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace sakanova::engine {

class TriggerWorld;

enum class TriggerShape : int32_t { Box = 0, Sphere = 1 };

template <>
struct EnumNames<TriggerShape> {
    static constexpr std::array<std::pair<const char*, TriggerShape>, 2> Entries() {
        return {{{"Box", TriggerShape::Box}, {"Sphere", TriggerShape::Sphere}}};
    }
};

template <class T>
class FieldTable;

class TriggerZone : public Component {
    SAKANOVA_COMPONENT(TriggerZone)
  public:
    TriggerShape shape = TriggerShape::Box;
    Vec3 center{0, 0, 0};  // in the object's local space
    Vec3 size{1, 1, 1};    // full extents of the box, in local units (scaled by the transform)
    float radius = 0.5f;   // of the sphere, in local units (scaled by the largest scale axis)
    // When not empty the zone notices only bodies on these layers (on top of the layer
    // matrix): a chair's eat zone sees only slots that carry a dish ("RailObject").
    std::vector<Layer> detectLayers;

    // Bit i set: bodies on layer i may be noticed.
    uint32_t DetectMask() const;

    static void Reflect(FieldTable<TriggerZone>& t);

    void OnEnable() override;
    void OnDisable() override;

    // The zone in world space, as the world tests it.
    struct WorldShape {
        TriggerShape shape;
        Vec3 center;
        Vec3 axis[3];  // box axes (unit)
        Vec3 half;     // box half extents along the axes
        float radius;  // sphere
        Vec3 aabbMin, aabbMax;
    };
    WorldShape ComputeWorldShape() const;
    // Does a sphere (radius 0: a point) in world space touch the zone?
    static bool Touches(const WorldShape& zone, const Vec3& point, float radius);

  private:
    TriggerWorld* m_world = nullptr;
};

}  // namespace sakanova::engine
