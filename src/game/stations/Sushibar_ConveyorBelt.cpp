/*
 * Builds a closed loop and carries food slots round it, each placed by a single number: the
 * distance it has travelled. Initialize fixes the right-hand end and must run before SetRail,
 * which reads those corners, adds the left-hand end, measures the loop and spaces the slots. From
 * then on Update sends each slot its share of belt motion; the slot adds it and calls back into
 * SetPosition, which wraps the distance and looks up the point. The geometry is stored in world
 * space, so a belt that is moved needs both set-up calls again.
 */
#include "game/stations/Sushibar_ConveyorBelt.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/TriggerBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/core/BuffManager.h"
#include "game/core/TemplateSpawner.h"
#include "game/core/VariableManager.h"
#include "game/stacks/PickupObject.h"
#include "game/stations/Sushibar_FoodObject_Conveyor.h"

namespace sakanova {

void Sushibar_ConveyorBelt::Reflect(engine::FieldTable<Sushibar_ConveyorBelt>& t) {
    t.Field("m_sushibarRailObject", &Sushibar_ConveyorBelt::m_sushibarRailObject);
}

SAKANOVA_REGISTER_COMPONENT(Sushibar_ConveyorBelt)

namespace {
const VariableManager& Tuning() {
    return *VariableManager::instance();
}
}  // namespace

// The four weights sum to 1, and t = 0 gives a, t = 1 gives d. Halfway they are 1/8, 3/8, 3/8 and
// 1/8, so an end curve whose control points lie 2 units beyond its corners bulges 1.5 units past
// them.
engine::Vec3 Sushibar_ConveyorBelt::Bezier(const engine::Vec3& a, const engine::Vec3& b,
                                           const engine::Vec3& c, const engine::Vec3& d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

float Sushibar_ConveyorBelt::BezierLength(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
                                          const engine::Vec3& d) {
    // Counted in whole steps so that t = 1 itself is sampled (adding 0.01 a hundred times in
    // floating point would overshoot it and drop the last chord).
    float length = 0;
    engine::Vec3 prev = a;
    for (int i = 1; i <= 100; ++i) {
        engine::Vec3 next = Bezier(a, b, c, d, static_cast<float>(i) * 0.01f);
        length += glm::length(next - prev);
        prev = next;
    }
    return length;
}

void Sushibar_ConveyorBelt::Initialize() {
    engine::Transform* t = transform();
    engine::Vec3 P = t->position(), R = t->right(), F = t->forward();
    float s = Tuning().RailSpace;
    corners[0] = P + 2.0f * R - s * F;
    corners[1] = P + 2.0f * R + s * F;
}

// Slots are added but not removed here: a loop that needs fewer keeps those it has and spaces them
// closer.
void Sushibar_ConveyorBelt::SetRail(int lv) {
    engine::Transform* t = transform();
    engine::Vec3 P = t->position(), R = t->right(), F = t->forward();
    const VariableManager& vm = Tuning();
    float s = vm.RailSpace, d = vm.RailCornerDistance;
    float a = -2.0f * static_cast<float>(lv);
    corners[2] = P + a * R + s * F;
    corners[3] = P + a * R - s * F;
    p[0] = corners[0] + d * R;
    p[1] = corners[1] + d * R;
    p[2] = corners[2] - d * R;
    p[3] = corners[3] - d * R;

    straightLength = glm::length(corners[0] - corners[3]);
    cornerLength = BezierLength(corners[0], p[0], p[1], corners[1]);
    allLength = 2.0f * (straightLength + cornerLength);

    // Rounded down, so a loop of 21 with a DishDistance of 2 asks for 10 slots, which end up 2.1
    // apart. A distance of zero or less asks for no new slots.
    int wanted = vm.DishDistance > 0 ? static_cast<int>(std::floor(allLength / vm.DishDistance)) : 0;
    if (wanted > dishCount) {
        int missing = wanted - dishCount;
        // Behind the furthest slot: the slot in front of it (across the loop's seam) stays put.
        int at = m_conveyorObjects.empty() ? -1 : FurthestIndex();
        for (int i = 0; i < missing; ++i) {
            Sushibar_FoodObject_Conveyor* slot = CreateSlot();
            if (!slot) break;
            if (at < 0) {
                m_conveyorObjects.push_back(slot);
            } else {
                // Each insert pushes the furthest slot one place on, and `at` follows it. With the
                // furthest at index 3, two new slots land at 3 and 4 and it ends at 5.
                m_conveyorObjects.insert(m_conveyorObjects.begin() + at, slot);
                ++at;
            }
        }
        // Counted from the list rather than from `wanted`, so the spacing still closes the ring if
        // creation stopped early.
        dishCount = static_cast<int>(m_conveyorObjects.size());
    }

    int n = static_cast<int>(m_conveyorObjects.size());
    if (n == 0) return;
    for (int i = 0; i < n; ++i) {
        m_conveyorObjects[i]->Next = m_conveyorObjects[(i + 1) % n];
        m_conveyorObjects[i]->Prev = m_conveyorObjects[(i + n - 1) % n];
    }
    // The slot after the furthest keeps its distance and the others follow at equal steps, which
    // overwrites the 0 that new slots start with. Results beyond allLength are wrapped by
    // SetPosition. On the first build all distances are 0, so index 0 counts as furthest and slot
    // 1 starts the ring.
    int start = (FurthestIndex() + 1) % n;
    float L = m_conveyorObjects[start]->MoveLength;
    float spacing = allLength / static_cast<float>(dishCount);
    for (int i = 0; i < n; ++i) {
        Sushibar_FoodObject_Conveyor* slot = m_conveyorObjects[(start + i) % n];
        slot->MoveLength = L + static_cast<float>(i) * spacing;
        SetPosition(slot);
    }
}

int Sushibar_ConveyorBelt::FurthestIndex() const {
    int best = 0;
    for (int i = 1; i < static_cast<int>(m_conveyorObjects.size()); ++i)
        if (m_conveyorObjects[i]->MoveLength > m_conveyorObjects[best]->MoveLength) best = i;
    return best;
}

Sushibar_FoodObject_Conveyor* Sushibar_ConveyorBelt::CreateSlot() {
    engine::GameObject* go = nullptr;
    if (!m_sushibarRailObject.empty()) {
        std::string error;
        go = TemplateSpawner::Spawn(m_sushibarRailObject, transform(), &error);
        // A template without the slot component is destroyed and replaced by the plain slot below,
        // because the set-up at the end dereferences that component.
        if (go && !go->GetComponent<Sushibar_FoodObject_Conveyor>()) {
            scene()->DestroyImmediate(go);
            go = nullptr;
            error = "no Sushibar_FoodObject_Conveyor";
        }
        if (!go)
            engine::Log::Write("Sushibar_ConveyorBelt : slot template '" + m_sushibarRailObject +
                               "' failed (" + error + "), using a plain slot");
    }
    if (!go) {
        // A bare slot: the carrier at the resting point, the holders on the carrier.
        go = scene()->CreateObject("RailObject", transform());
        go->AddComponent<engine::TriggerBody>();
        auto* slot = go->AddComponent<Sushibar_FoodObject_Conveyor>();
        engine::GameObject* rotate = scene()->CreateObject("Rotate", go->transform());
        engine::GameObject* move = scene()->CreateObject("Move", rotate->transform());
        auto* carrier = move->AddComponent<PickupObject>();
        carrier->SetEnabled(false);
        slot->m_rotateObject = rotate->transform();
        slot->m_moveObject = carrier;
        // Four holders, pushed in the order of the Holder enum, since HolderOf uses the enum value
        // as index.
        for (int h = 0; h < 4; ++h)
            slot->m_sushiParents.emplace_back(
                scene()->CreateObject("Holder", move->transform())->transform());
    }
    auto* slot = go->GetComponent<Sushibar_FoodObject_Conveyor>();
    // Slots made during a boost start at the same factor as the rest.
    slot->m_speed = m_speed;
    slot->Initialize([this](Sushibar_FoodObject_Conveyor* s) { SetPosition(s); });
    return slot;
}

// Order of the loop: right end, straight towards the left, left end, straight back. With ends of 3
// and straights of 8, s = 12 leaves 9, then 1, which is a third of the way through the left end; s
// = 16 leaves 5, which is 2 along the last straight.
engine::Vec3 Sushibar_ConveyorBelt::PointAt(float s) const {
    engine::Vec3 R = transform()->right();
    if (s < cornerLength) {
        float t = cornerLength > 0 ? std::clamp(s / cornerLength, 0.0f, 1.0f) : 0.0f;
        return Bezier(corners[0], p[0], p[1], corners[1], t);
    }
    s -= cornerLength;
    if (s < straightLength) return corners[1] - s * R;
    s -= straightLength;
    if (s >= cornerLength) return corners[3] + (s - cornerLength) * R;
    float t = cornerLength > 0 ? std::clamp(s / cornerLength, 0.0f, 1.0f) : 0.0f;
    return Bezier(corners[2], p[2], p[3], corners[3], t);
}

void Sushibar_ConveyorBelt::SetPosition(Sushibar_FoodObject_Conveyor* slot) {
    if (!slot) return;
    // One subtraction is enough for an overshoot of less than a full loop. A distance of exactly
    // allLength may stay, as it gives the same point as 0.
    if (slot->MoveLength > allLength) slot->MoveLength -= allLength;
    engine::Vec3 point = PointAt(slot->MoveLength);
    engine::Transform* t = slot->transform();
    // Turned to look at the new point from where it was, then moved there: one transform
    // change instead of two, since every slot drags its plate and pieces along.
    engine::Vec3 d = point - t->position();
    // A slot that has not moved has no direction to normalize, so it keeps its rotation.
    if (glm::dot(d, d) > 1e-12f)
        t->SetPositionAndRotation(point, engine::LookRotation(glm::normalize(d), engine::kUp));
    else
        t->SetPosition(point);
}

void Sushibar_ConveyorBelt::MoveSlots(float seconds) {
    float step = Tuning().RailSpeed * seconds;
    for (Sushibar_FoodObject_Conveyor* slot : m_conveyorObjects) slot->Move(step * slot->m_speed);
}

void Sushibar_ConveyorBelt::SetSpeed(float speed) {
    m_speed = speed;
    for (Sushibar_FoodObject_Conveyor* slot : m_conveyorObjects) slot->m_speed = speed;
}

// allLength is 0 until SetRail has built a loop, so the belt stands still before that.
void Sushibar_ConveyorBelt::Update() {
    engine::Engine* e = engine::Engine::Current();
    if (e && allLength > 0) MoveSlots(e->time().deltaTime);
}

void Sushibar_ConveyorBelt::BuffReceiver(BuffType type, float value) {
    if (type == BuffType::Boost) SetSpeed(value);
}

// Takes the current boost at once, so a belt enabled in the middle of one does not wait for the
// next change.
void Sushibar_ConveyorBelt::OnEnable() {
    BuffManager* buffs = BuffManager::TryInstance();
    if (!buffs) return;
    SetSpeed(buffs->GetBuffAbility(BuffType::Boost));
    buffs->AddBuffReceiver(this, [this](BuffType type, float value) { BuffReceiver(type, value); });
}

// The receiver captures this belt, so it must not stay registered once the belt is disabled.
void Sushibar_ConveyorBelt::OnDisable() {
    if (BuffManager* buffs = BuffManager::TryInstance()) buffs->RemoveBuffReceiver(this);
}

}  // namespace sakanova
