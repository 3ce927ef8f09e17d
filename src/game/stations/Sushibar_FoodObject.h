#pragma once
// A food slot: one dish on a plate, on the belt, a table, a buffet counter or a tray. The
// plate and its pieces ride on the slot's carrier (m_moveObject), which also does the flight
// from the chef's board into the slot; an eating customer takes the plate and pieces away.
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/scene/Transform.h"
#include "game/core/PickupObjectType.h"
#include "game/stacks/PickupObject.h"

namespace sakanova {

class Sushibar_FoodObject : public engine::Component {
    SAKANOVA_COMPONENT(Sushibar_FoodObject)
  public:
    // Holders under the carrier: the plate, the two pieces of a two-piece dish, the single
    // piece of a one-piece dish.
    enum Holder { PlateHolder = 0, PieceLeft = 1, PieceRight = 2, PieceSingle = 3 };

    // ---- editor values ----
    engine::ObjectRef<engine::Transform> m_rotateObject;               // the resting point of a served dish
    engine::ObjectRef<PickupObject> m_moveObject;                      // the carrier the dish rides on
    std::vector<engine::ObjectRef<engine::Transform>> m_sushiParents;  // by Holder

    // ---- state ----
    std::vector<PickupObject*> m_pickupObjects;  // the plate first, then the pieces
    // The dish in the slot; None when the slot is empty.
    PickupObjectType SushiType = PickupObjectType::None;

    virtual void Initialize() { SushiType = PickupObjectType::None; }
    // Puts a dish of `type` into the slot: the plate (shown or hidden) and the pieces the
    // sushi table's Batch asks for. Sushi07 sits turned 45° about the vertical.
    virtual void SetDish(PickupObjectType type, bool showPlate);
    void ShowDish(bool show);
    // The carrier starts at `start` (world) and flies into the slot, following it if it moves.
    void SetFly(const engine::Vec3& start, float duration);
    // The same from a world pose, flying in the stage's space.
    void SetFlyWorld(const engine::Vec3& start, const engine::Quat& rotation);
    // `callback` receives the slot when the carrier's flight ends.
    void SetCallback(std::function<void(Sushibar_FoodObject*)> callback);
    // Hands the dish to an eater: the pieces under the plate, the plate under `eatPoint`
    // (snapped there when not flying). The slot is empty again; the plate comes first.
    std::vector<PickupObject*> SetEat(engine::Transform* eatPoint, bool fly);

    engine::Vec3 MoveObjectPosition() const;
    sakanova::PickupObjectState PickupObjectState() const;
    bool IsEmpty() const { return SushiType == PickupObjectType::None; }

    // Eat zones see only slots that carry a dish ("RailObject"); chef zones see both.
    void SetRailLayer(bool filled);

    static void Reflect(engine::FieldTable<Sushibar_FoodObject>& t);

  protected:
    // Holder `h`, or the carrier (or the slot itself) when the holder is not set.
    engine::Transform* HolderOf(int h) const;
    engine::Transform* RotateObject() const;
};

}  // namespace sakanova
