/*
 * Keeps a pile as two parallel lists: items bottom first, and slot transforms where slot i carries
 * item i. Adding appends the item, makes its slot if needed and hands both to the placement step.
 * Taking goes through one shared search from the top down, which also closes the gap; the
 * questions about contents go through a second search that changes nothing. The public getters
 * differ only in the type test they pass in.
 */
#include "game/stacks/Stack.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/stacks/PickupObject.h"

namespace sakanova {

void Stack::Reflect(engine::FieldTable<Stack>& t) {
    t.Field("m_npcTargetTransform", &Stack::m_npcTargetTransform);
    t.Field("m_stackTransform", &Stack::m_stackTransform);
    t.Field("m_height", &Stack::m_height);
}

SAKANOVA_REGISTER_COMPONENT(Stack)

namespace {
int V(PickupObjectType t) {
    return static_cast<int>(t);
}
bool IsFishOrFarm(PickupObjectType t) {
    return V(t) >= 0 && V(t) < 50;
}
bool IsRawFish(PickupObjectType t) {
    return V(t) >= 0 && V(t) < 30;
}
bool IsFarm(PickupObjectType t) {
    return V(t) >= 30 && V(t) < 50;
}
}  // namespace

engine::Transform* Stack::StackBase() const {
    engine::Transform* base = m_stackTransform.Get();
    return base ? base : transform();
}

// StackCount is virtual and may exceed the slots made, so a count outside the list falls back to
// the base point. With three items the result is slot 2.
engine::Transform* Stack::LastTransform() const {
    int n = StackCount();
    if (n <= 0 || n > static_cast<int>(transformList.size())) return StackBase();
    return transformList[n - 1];
}

// The smaller count keeps the searches inside stackList: a StackCount of 5 over an empty list
// gives 0.
int Stack::ItemCount() const {
    return std::min(StackCount(), static_cast<int>(stackList.size()));
}

void Stack::EnsureSlots(int count) {
    engine::Transform* base = StackBase();
    while (static_cast<int>(transformList.size()) < count) {
        int k = static_cast<int>(transformList.size());
        engine::GameObject* slot = scene()->CreateObject("OT", base);
        engine::Transform* t = slot->transform();
        t->SetLocalScale(engine::Vec3(1));
        // At a spacing of 0.2, slot 0 sits on the base and slot 3 sits 0.6 above it. Existing
        // slots keep their height if m_height changes later.
        t->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        // Straight up in world space, whatever the base's rotation.
        t->SetPosition(base->position() + engine::kUp * (m_height * static_cast<float>(k)));
        transformList.push_back(t);
    }
}

// Null is ignored. Max() is not consulted here, so a caller that cares about capacity checks it
// first.
void Stack::AddStack(PickupObject* item, bool direct) {
    if (!item) return;
    stackList.push_back(item);
    int n = static_cast<int>(stackList.size());
    EnsureSlots(n);
    PutInSlot(item, transformList[n - 1], direct);
}

void Stack::PutInSlot(PickupObject* item, engine::Transform* slot, bool direct) {
    if (direct)
        SnapToSlot(item->transform(), slot);
    else
        item->SetTargetTransform(slot);
}

void Stack::SnapToSlot(engine::Transform* t, engine::Transform* slot) {
    // The parent comes first because the local values below are relative to it.
    t->SetParent(slot, true);
    t->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    t->SetLocalPosition(engine::Vec3(0));
}

// The item only leaves the list; its transform keeps its parent and target until the caller moves
// it. Null when nothing matches.
PickupObject* Stack::TakeTopmost(const std::function<bool(PickupObjectType)>& match) {
    for (int k = ItemCount() - 1; k >= 0; --k) {
        PickupObject* item = stackList[k];
        if (!item || !match(item->PickupObjectType())) continue;
        // After the erase, index k holds the item that was above. Taking B from A, B, C, D sends C
        // to slot 1 and D to slot 2.
        stackList.erase(stackList.begin() + k);
        // Everything above drops one slot.
        for (int i = k; i < static_cast<int>(stackList.size()); ++i) {
            if (!stackList[i]) continue;
            // A subclass may add items without making slots, so the slot is ensured before it is
            // indexed.
            EnsureSlots(i + 1);
            stackList[i]->SetTargetTransform(transformList[i]);
            stackList[i]->SetMove();
        }
        return item;
    }
    return nullptr;
}

bool Stack::AnyItem(const std::function<bool(PickupObjectType)>& match) const {
    for (int i = 0, n = ItemCount(); i < n; ++i)
        if (stackList[i] && match(stackList[i]->PickupObjectType())) return true;
    return false;
}

PickupObject* Stack::GetFish() {
    return TakeTopmost(IsFishOrFarm);
}
PickupObject* Stack::GetFish(PickupObjectType type) {
    return TakeTopmost([type](PickupObjectType t) { return t == type; });
}
PickupObject* Stack::GetTuna() {
    return TakeTopmost([](PickupObjectType t) { return t == PickupObjectType::Tuna; });
}
PickupObject* Stack::GetDish() {
    return TakeTopmost([](PickupObjectType t) { return t == PickupObjectType::Dish; });
}

// Narrower than GetFish(): a pile holding only produce answers false here, yet GetFish() would
// take from it.
bool Stack::IsGetFish() const {
    return AnyItem(IsRawFish);
}
bool Stack::IsGetFish(PickupObjectType type) const {
    return AnyItem([type](PickupObjectType t) { return t == type; });
}
bool Stack::IsGetFarm() const {
    return AnyItem(IsFarm);
}
bool Stack::IsGetDish() const {
    return AnyItem([](PickupObjectType t) { return t == PickupObjectType::Dish; });
}

// Scans from the bottom, while GetFish() takes from the top, so in a mixed pile the two can
// concern different types.
PickupObjectType Stack::GetFishType() const {
    for (int i = 0, n = ItemCount(); i < n; ++i)
        if (stackList[i] && IsRawFish(stackList[i]->PickupObjectType()))
            return stackList[i]->PickupObjectType();
    return PickupObjectType::None;
}

}  // namespace sakanova
