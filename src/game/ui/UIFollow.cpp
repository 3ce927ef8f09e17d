#include "game/ui/UIFollow.h"

#include "engine/Engine.h"
#include "engine/render/UILayer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/core/Function.h"

namespace sakanova {

void UIFollow::Reflect(engine::FieldTable<UIFollow>& t) {
    t.Field("position", &UIFollow::position);
}

SAKANOVA_REGISTER_COMPONENT(UIFollow)

namespace {
// The camera and the canvas every follower shares, looked up once: dozens of elements place
// themselves every frame and a scene search each time would cost more than the rest.
struct CanvasSpace {
    engine::ObjectRef<engine::Camera> camera;
    engine::ObjectRef<engine::UILayer> layer;
    const engine::Scene* scene = nullptr;
};

CanvasSpace& Space() {
    static CanvasSpace space;
    engine::Engine* e = engine::Engine::Current();
    // A handle into a scene that is gone must never be read: start afresh with every scene.
    if (!e || space.scene != &e->scene()) space = CanvasSpace{{}, {}, e ? &e->scene() : nullptr};
    if (!e) return space;
    engine::Camera* camera = space.camera.Get();
    if (!camera || !camera->enabled()) {
        space.camera.Reset(nullptr);
        for (engine::Camera* c : e->scene().FindObjectsOfType<engine::Camera>())
            if (c->enabled()) {
                space.camera.Reset(c);
                break;
            }
    }
    if (!space.layer.Get()) space.layer.Reset(engine::UILayer::Global(e->scene()));
    return space;
}
}  // namespace

bool UIFollow::WorldToCanvas(const engine::Vec3& world, engine::Vec2* out) {
    CanvasSpace& space = Space();
    engine::Camera* camera = space.camera.Get();
    engine::UILayer* layer = space.layer.Get();
    if (!camera || !layer) return false;
    *out = Function::WorldToUISpace(*camera, layer->canvas(camera->pixelSize), world);
    return true;
}

engine::Vec2 UIFollow::CanvasSize() {
    engine::UILayer* layer = Space().layer.Get();
    return layer ? layer->canvasSize : engine::Vec2(720, 1280);
}

engine::Transform* UIFollow::CanvasTransform() {
    engine::UILayer* layer = Space().layer.Get();
    return layer ? layer->transform() : nullptr;
}

void UIFollow::Initialize(engine::Transform* followed) {
    target.Reset(followed);
    Follow();
}

bool UIFollow::TargetCanvasPoint(engine::Vec2* out) const {
    engine::Transform* t = target.Get();
    if (!t || !WorldToCanvas(t->position(), out)) return false;
    *out += position;
    return true;
}

void UIFollow::SetCanvasPosition(const engine::Vec2& p) {
    m_canvasPosition = p;
    if (engine::UILayer* layer = Space().layer.Get()) layer->Place(transform(), p);
}

void UIFollow::Follow() {
    engine::Vec2 p;
    if (TargetCanvasPoint(&p)) SetCanvasPosition(p);
}

void UIFollow::LateUpdate() {
    if (target.Get()) Follow();
}

}  // namespace sakanova
