#pragma once
// The pool of every carried item. Items are never created or destroyed during play: they are
// handed out from first-in first-out lists per type and given back when used up. Whoever
// holds an item (one pile, figure or food slot at a time) returns it.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "game/core/SingletonComponent.h"
#include "game/stacks/PickupObject.h"

namespace sakanova {

class PickupObjectManager : public SingletonComponent<PickupObjectManager> {
    SAKANOVA_COMPONENT(PickupObjectManager)
  public:
    PickupObjectManager();

    // Item templates ("Item/Fish01"): raw catch by value, produce by value − 30, dishes by
    // value − 50, and the four single ones.
    std::vector<std::string> m_fishObjects;
    std::vector<std::string> m_farmObjects;
    std::vector<std::string> m_sushiObjects;
    std::string m_tunaObject;
    std::string m_dishObject;
    std::string m_moneyObject;
    std::string m_moneyObjectPayType;

    std::map<PickupObjectType, std::deque<engine::ObjectRef<PickupObject>>> pickupObjectDictionary;
    std::vector<engine::ObjectRef<PickupObject>> useList;

    // Makes sure every spawnable type has its (empty) pool list, then calls `complete`.
    void Load(std::function<void()> complete) override;

    // An item of `type`, shown, reset and counted as in use; the caller places it. A type
    // that is never spawned (None, the Fish and Farm categories, unknown values) is refused
    // with a logged message and gives nullptr.
    PickupObject* CreatePickupObject(PickupObjectType type);
    // Back to the pool, hidden under the manager; returning twice keeps one pool entry.
    void ReturnPickupObject(PickupObject* item, bool removeUseList);
    // The template a type is built from; "" when there is none.
    std::string GetObject(PickupObjectType type) const;
    // Every item in use goes back to its pool, whatever it is doing (flights end without
    // their callbacks). Called at the start of every stage load.
    void Clear();

    // True for the types the pool hands out.
    static bool IsSpawnable(PickupObjectType type);
    int UseCount() const { return static_cast<int>(useList.size()); }
    int PoolCount(PickupObjectType type) const;

    // How a template becomes an item; tests may build items in code instead.
    std::function<PickupObject*(const std::string& templateName, PickupObjectType type,
                                engine::Transform* parent)>
        spawner;

    static void Reflect(engine::FieldTable<PickupObjectManager>& t);

  private:
    PickupObject* Spawn(PickupObjectType type);
    // A plain grey item of `type`: what a missing or broken template gives, so play goes on.
    PickupObject* SpawnPlain(PickupObjectType type);

    std::unordered_set<uint64_t> m_pooled;  // ids of items now in a pool list
};

}  // namespace sakanova
