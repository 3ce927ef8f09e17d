#pragma once
// The belt of a conveyor bar: food slots riding an oval loop past the chefs and the chairs.
// The loop is two straights joined by two cubic Bézier ends; each slot is placed from the one
// distance it has travelled, so moving the belt is a few multiplications per slot.
#include <array>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"
#include "game/core/BuffType.h"

namespace sakanova {

class Sushibar_FoodObject_Conveyor;

class Sushibar_ConveyorBelt : public engine::Component {
    SAKANOVA_COMPONENT(Sushibar_ConveyorBelt)
  public:
    // ---- editor values ----
    // The slot template, carrying a Sushibar_FoodObject_Conveyor.
    std::string m_sushibarRailObject;

    // ---- geometry (world space) ----
    std::array<engine::Vec3, 4> corners{};  // ends of the two straights
    std::array<engine::Vec3, 4> p{};        // control points of the two end curves
    float straightLength = 0;
    float cornerLength = 0;
    float allLength = 0;
    int dishCount = 0;
    std::vector<Sushibar_FoodObject_Conveyor*> m_conveyorObjects;  // in loop order

    // The right-hand end, from the belt's position and axes.
    void Initialize();
    // The left-hand end for a bar of level `lv` (2 × bar level − 1), the lengths, the slots
    // the longer loop needs (inserted behind the slot that has travelled furthest) and an
    // even respacing of the whole ring.
    void SetRail(int lv);
    // Puts `slot` where its MoveLength says, facing its direction of travel.
    void SetPosition(Sushibar_FoodObject_Conveyor* slot);
    // The point of the loop at distance `s` (0 ≤ s ≤ allLength).
    engine::Vec3 PointAt(float s) const;
    // Every slot rides on by `seconds` of belt motion at its own speed.
    void MoveSlots(float seconds);
    // The boost factor every slot moves by.
    void SetSpeed(float speed);

    static engine::Vec3 Bezier(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
                               const engine::Vec3& d, float t);
    // Length of a cubic Bézier as the sum of the chords between t = 0, 0.01, …, 1.
    static float BezierLength(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
                              const engine::Vec3& d);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::FieldTable<Sushibar_ConveyorBelt>& t);

  private:
    Sushibar_FoodObject_Conveyor* CreateSlot();
    int FurthestIndex() const;
    void BuffReceiver(BuffType type, float value);

    float m_speed = 1;
};

}  // namespace sakanova
