#pragma once
// A pile: an ordered set of items on slot points rising above a base point. Every place that
// holds items is one — a carrier's load, a catch, a chef's fish, a chair's dirty plates, the
// money on the floor. Slots are made on demand and kept, so a pile that shrinks and grows
// again reuses them.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/scene/Transform.h"
#include "game/core/PickupObjectType.h"

namespace sakanova {

class PickupObject;

class Stack : public engine::Component {
    SAKANOVA_COMPONENT(Stack)
  public:
    engine::ObjectRef<engine::Transform> m_npcTargetTransform;  // where staff stand to use the pile
    engine::ObjectRef<engine::Transform> m_stackTransform;      // the base point (this object when unset)
    float m_height = 0.2f;                                      // spacing between slots
    std::vector<PickupObject*> stackList;                       // bottom first
    std::vector<engine::Transform*> transformList;              // slot i holds item i

    virtual int StackCount() const { return static_cast<int>(stackList.size()); }
    // The top item's slot, or the base point when the pile is empty.
    virtual engine::Transform* LastTransform() const;
    virtual bool Max() const { return false; }
    virtual int RemainCount() const { return 0; }
    virtual void Initialize() {}
    // Puts the item on top. `direct` snaps it into its slot at once; otherwise only its
    // target is set and the caller starts the motion (as a rule the hand-over flight).
    virtual void AddStack(PickupObject* item, bool direct);
    virtual PickupObject* GetTuna();

    engine::Transform* NPCTargetTransform() const { return m_npcTargetTransform.Get(); }
    // Take out the topmost item that matches; the items above glide down to close the gap.
    PickupObject* GetFish();  // fish or produce, [0, 50)
    PickupObject* GetFish(PickupObjectType type);
    PickupObject* GetDish();
    bool IsGetFish() const;  // some raw fish, [0, 30)
    bool IsGetFish(PickupObjectType type) const;
    PickupObjectType GetFishType() const;  // the lowest raw fish's type, or None
    bool IsGetFarm() const;
    bool IsGetDish() const;

    static void Reflect(engine::FieldTable<Stack>& t);

  protected:
    // The base point: m_stackTransform, or this object's own transform.
    engine::Transform* StackBase() const;
    // Makes slots until there are `count`; each rises straight up in world space.
    void EnsureSlots(int count);
    // Puts an item into its slot: `direct` snaps it there at once; otherwise the slot only
    // becomes its target and the caller starts the motion.
    static void PutInSlot(PickupObject* item, engine::Transform* slot, bool direct);
    // Hangs `t` on `slot`, upright and on the slot's point.
    static void SnapToSlot(engine::Transform* t, engine::Transform* slot);
    PickupObject* TakeTopmost(const std::function<bool(PickupObjectType)>& match);
    bool AnyItem(const std::function<bool(PickupObjectType)>& match) const;
    // Items counted by StackCount that are really in stackList (piles of food slots count
    // otherwise and hold no items).
    int ItemCount() const;
};

}  // namespace sakanova
