/*
 * Puts transforms at canvas points and finds the scene's global layer, making one when the search
 * gives none.
 */
#include "engine/render/UILayer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(UILayer)

void UILayer::Reflect(FieldTable<UILayer>& t) {
    t.Field("canvasSize", &UILayer::canvasSize);
    t.Field("global", &UILayer::global);
}

void UILayer::Place(Transform* t, const Vec2& canvasPoint) const {
    if (!t) return;
    // A direct child takes the point as its local position; any other transform gets the matching
    // world position and keeps its parent.
    if (t->parent() == transform())
        t->SetLocalPosition(CanvasToLocal(canvasPoint));
    else
        t->SetPosition(transform()->TransformPoint(CanvasToLocal(canvasPoint)));
}

UILayer* UILayer::Global(Scene& scene) {
    for (UILayer* l : scene.FindObjectsOfType<UILayer>(true))
        if (l->global) return l;
    return scene.CreateObject("UIGlobalLayer")->AddComponent<UILayer>();
}

}  // namespace sakanova::engine
