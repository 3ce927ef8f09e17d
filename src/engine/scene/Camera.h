#pragma once
// A perspective camera: the scene's view for the renderer, and world-to-screen projection
// for things that follow world points on the interface.
#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace sakanova::engine {

template <class T>
class FieldTable;

class Camera : public Component {
    SAKANOVA_COMPONENT(Camera)
  public:
    float fieldOfView = 40.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 200.0f;
    Vec2 pixelSize{720, 1280};  // the screen the camera renders to
    int32_t cullingMask = -1;   // 0 draws nothing (the developer panel's camera switch)

    static void Reflect(FieldTable<Camera>& t);

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    // Screen position in pixels, origin bottom-left, z = distance along the view axis.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // A ray from the camera through a screen pixel (origin bottom-left).
    void ScreenPointToRay(const Vec2& screen, Vec3* origin, Vec3* direction) const;
};

// The interface canvas: a rectangle of `size` units centred on the screen, drawn over it.
struct Canvas {
    Vec2 size{720, 1280};
    Vec2 screenSize{720, 1280};
};

}  // namespace sakanova::engine
