#pragma once
// A layer of the interface drawn over the scene: its children are placed in canvas units
// (origin at the canvas centre, x right, y up), so a coin flying to the money counter is a
// scene object like any other. The interface's global layer is the one coins fly on.
#include "engine/math/MathTypes.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"

namespace sakanova::engine {

template <class T>
class FieldTable;

class UILayer : public Component {
    SAKANOVA_COMPONENT(UILayer)
  public:
    Vec2 canvasSize{720, 1280};
    bool global = true;  // the layer effects fly on

    static void Reflect(FieldTable<UILayer>& t);

    Canvas canvas(const Vec2& screenSize) const { return Canvas{canvasSize, screenSize}; }
    // The layer-local position of a canvas point, and back.
    Vec3 CanvasToLocal(const Vec2& canvasPoint) const { return Vec3(canvasPoint, 0); }
    Vec2 LocalToCanvas(const Vec3& local) const { return Vec2(local); }
    // Puts `t` (a child of this layer) at a canvas point.
    void Place(Transform* t, const Vec2& canvasPoint) const;

    // The global layer of the scene, made (as "UIGlobalLayer") when there is none.
    static UILayer* Global(Scene& scene);
};

}  // namespace sakanova::engine
