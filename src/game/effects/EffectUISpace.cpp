/*
 * Finds the interface layer and projects world points onto it, asking the running engine afresh on
 * each call and storing nothing in between.
 */
#include "game/effects/EffectUISpace.h"

#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "game/core/Function.h"

namespace sakanova {

engine::UILayer* EffectUISpace::Layer() {
    engine::Engine* e = engine::Engine::Current();
    return e ? engine::UILayer::Global(e->scene()) : nullptr;
}

engine::Vec3 EffectUISpace::WorldToLayer(const engine::Vec3& world) {
    engine::Engine* e = engine::Engine::Current();
    engine::UILayer* layer = Layer();
    engine::Camera* camera = e ? e->scene().FindObjectOfType<engine::Camera>() : nullptr;
    // Without an engine, layer or camera the result is the layer's local zero, so callers get a
    // usable point and need no check.
    if (!layer || !camera) return engine::Vec3(0);
    engine::Vec2 p = Function::WorldToUISpace(*camera, layer->canvas(camera->pixelSize), world);
    return layer->CanvasToLocal(p);
}

}  // namespace sakanova
