/*
 * Builds a small display scene: a root object at the given centre, a flat floor under it and one
 * coloured object per entry of a fixed table, all children of the root so that they move together.
 */
#include "app/desktop/ShapeGallery.h"

#include "engine/render/ShapeRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace sakanova::desktop {

void ShapeGallery::Spawn(engine::Scene& scene, const engine::Vec3& centre) {
    using engine::Shape;
    using engine::Vec3;
    using engine::Vec4;
    struct Item {
        Shape shape;
        Vec4 color;
        Vec3 size;
    };
    // Strong primary colours, so a check can find each one in a picture.
    const Item items[] = {
        {Shape::Box, {0.9f, 0.15f, 0.1f, 1}, {1.6f, 1.6f, 1.6f}},
        {Shape::Cylinder, {0.15f, 0.8f, 0.2f, 1}, {1.6f, 2.0f, 1.6f}},
        {Shape::Sphere, {0.95f, 0.95f, 0.95f, 1}, {1.8f, 1.8f, 1.8f}},
        {Shape::Capsule, {0.95f, 0.85f, 0.1f, 1}, {1.2f, 2.4f, 1.2f}},
        {Shape::Cone, {0.85f, 0.2f, 0.85f, 1}, {1.6f, 2.0f, 1.6f}},
    };
    engine::GameObject* root = scene.CreateObject("ShapeGallery");
    root->transform()->SetPosition(centre);
    engine::GameObject* floor = scene.CreateObject("Floor", root->transform());
    // The quad mesh stands upright in the xy plane, so a quarter turn about x lays it down. Its 8
    // stays the width along x and its 6 becomes the depth.
    floor->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* floorShape = floor->AddComponent<engine::ShapeRenderer>();
    floorShape->shape = Shape::Quad;
    floorShape->size = {8, 6, 1};
    floorShape->color = {0.86f, 0.78f, 0.6f, 1};
    // Three in the front row, two behind them in the gaps.
    const Vec3 places[] = {
        {-2.2f, 0, -1.2f}, {0, 0, -1.2f}, {2.2f, 0, -1.2f}, {-1.1f, 0, 1.4f}, {1.1f, 0, 1.4f}};
    // Picks the place for each item in table order, so `places` needs at least as many entries as
    // `items`.
    int i = 0;
    for (const Item& item : items) {
        engine::GameObject* go = scene.CreateObject("Shape", root->transform());
        // Shapes are centred on their own origin, so each is raised by half its height to stand on
        // the floor: the cylinder, 2.0 tall, sits at y = 1.0.
        go->transform()->SetLocalPosition(places[i++] + Vec3(0, item.size.y * 0.5f, 0));
        auto* r = go->AddComponent<engine::ShapeRenderer>();
        r->shape = item.shape;
        r->color = item.color;
        r->size = item.size;
    }
}

}  // namespace sakanova::desktop
