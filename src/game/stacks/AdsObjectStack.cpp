/*
 * Lays out a pile by giving each item a slot of its own at a random place. AddStack makes slots as
 * they are needed, and item and slot share the same index in stackList and transformList.
 */
#include "game/stacks/AdsObjectStack.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/core/TemplateSpawner.h"
#include "game/stacks/PickupObject.h"

namespace sakanova {

void AdsObjectStack::Reflect(engine::FieldTable<AdsObjectStack>& t) {
    t.Inherit<FishObjectStack>();
    t.Field("radius", &AdsObjectStack::radius);
    t.Field("copy", &AdsObjectStack::copy);
}

SAKANOVA_REGISTER_COMPONENT(AdsObjectStack)

engine::Transform* AdsObjectStack::MakeScatteredSlot() {
    engine::Transform* base = StackBase();
    engine::GameObject* slot = nullptr;
    if (!copy.empty()) {
        std::string error;
        slot = TemplateSpawner::Spawn(copy, base, &error);
    }
    // An empty `copy` or a failed spawn falls back to a bare object, so the caller always gets a
    // slot.
    if (!slot) slot = scene()->CreateObject("OT", base);
    engine::Transform* t = slot->transform();
    t->SetLocalScale(engine::Vec3(1));
    t->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    // A uniform point of the disc: the square root keeps the middle from crowding.
    engine::Random& rng = engine::Engine::Current()->random();
    // With radius 1, a draw of 0.25 gives a distance of 0.5: a quarter of the points fall within
    // half the radius, which is a quarter of the area.
    float r = radius * std::sqrt(rng.Value());
    float a = rng.Range(0.0f, 6.2831853f);
    t->SetPosition(base->position() + engine::Vec3(r * std::cos(a), 0, r * std::sin(a)));
    t->SetLocalEulerAngles(engine::Vec3(rng.Range(0.0f, 360.0f), 0, 0));
    return t;
}

void AdsObjectStack::AddStack(PickupObject* item, bool direct) {
    if (!item) return;
    stackList.push_back(item);
    size_t n = stackList.size();
    while (transformList.size() < n) transformList.push_back(MakeScatteredSlot());
    PutInSlot(item, transformList[n - 1], direct);
}

}  // namespace sakanova
