/*
 * Recycles carried items through one queue per type and builds a new item only when the front of
 * the queue gives none. CreatePickupObject takes from the queue or calls Spawn, which falls back
 * to SpawnPlain, then resets the item and lists it in useList; ReturnPickupObject puts it back.
 * The ids in m_pooled must change together with the queues, because they are what keeps an item
 * from being queued twice. Clear returns whatever useList still holds.
 */
#include "game/stacks/PickupObjectManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/core/Function.h"
#include "game/core/TemplateSpawner.h"

namespace sakanova {

void PickupObjectManager::Reflect(engine::FieldTable<PickupObjectManager>& t) {
    t.Field("m_fishObjects", &PickupObjectManager::m_fishObjects);
    t.Field("m_farmObjects", &PickupObjectManager::m_farmObjects);
    t.Field("m_sushiObjects", &PickupObjectManager::m_sushiObjects);
    t.Field("m_tunaObject", &PickupObjectManager::m_tunaObject);
    t.Field("m_dishObject", &PickupObjectManager::m_dishObject);
    t.Field("m_moneyObject", &PickupObjectManager::m_moneyObject);
    t.Field("m_moneyObjectPayType", &PickupObjectManager::m_moneyObjectPayType);
}

SAKANOVA_REGISTER_COMPONENT(PickupObjectManager)

namespace {
using T = PickupObjectType;
// A new enum value must be added here as well: CreatePickupObject refuses a type missing from this
// list even when GetObject knows a template for it.
constexpr T kSpawnable[] = {
    T::Fish01,   T::Fish02,    T::Fish03,      T::Fish04,         T::Fish05,     T::Fish06,    T::Fish07,
    T::Fish08,   T::Lobster,   T::Conch,       T::CowMeat,        T::Radish,     T::Branch,    T::Sushi01,
    T::Sushi02,  T::Sushi03,   T::Sushi04,     T::Sushi05,        T::Sushi06,    T::Sushi07,   T::Sushi08,
    T::Eggplant, T::Redradish, T::Tunadish,    T::SteamedLobster, T::BakedConch, T::BakedMeat, T::Tuna,
    T::Dish,     T::Money,     T::MoneyPayType};

std::string ItemName(PickupObjectType type) {
    const char* n = Function::GetEnumName(type);
    return (n && *n) ? n : std::to_string(static_cast<int>(type));
}
}  // namespace

// Position in these lists is the lookup key. GetObject subtracts the start of the range from the
// enum value, so the names must follow the enum order without gaps: Radish is 30 and sits at index
// 0 of the farm list.
PickupObjectManager::PickupObjectManager() {
    for (const char* n : {"Fish01", "Fish02", "Fish03", "Fish04", "Fish05", "Fish06", "Fish07", "Fish08",
                          "Lobster", "Conch", "CowMeat"})
        m_fishObjects.push_back(std::string("Item/") + n);
    for (const char* n : {"Radish", "Branch"}) m_farmObjects.push_back(std::string("Item/") + n);
    for (const char* n :
         {"Sushi01", "Sushi02", "Sushi03", "Sushi04", "Sushi05", "Sushi06", "Sushi07", "Sushi08", "Eggplant",
          "Redradish", "Tunadish", "SteamedLobster", "BakedConch", "BakedMeat"})
        m_sushiObjects.push_back(std::string("Item/") + n);
    m_tunaObject = "Item/Tuna";
    m_dishObject = "Item/Dish";
    m_moneyObject = "Item/Money";
    m_moneyObjectPayType = "Item/MoneyPayType";
}

bool PickupObjectManager::IsSpawnable(PickupObjectType type) {
    return std::find(std::begin(kSpawnable), std::end(kSpawnable), type) != std::end(kSpawnable);
}

void PickupObjectManager::Load(std::function<void()> complete) {
    // Indexing a map creates the missing queue and leaves an existing one alone, so a second Load
    // keeps the items already pooled.
    for (PickupObjectType t : kSpawnable) pickupObjectDictionary[t];
    complete();
}

std::string PickupObjectManager::GetObject(PickupObjectType type) const {
    auto at = [](const std::vector<std::string>& list, int i) {
        return i >= 0 && i < int(list.size()) ? list[i] : std::string();
    };
    // The single items are picked out first, because their values of 1000 and up would otherwise
    // fall through to the dish list and miss it.
    switch (type) {
        case T::Dish:
            return m_dishObject;
        case T::Money:
            return m_moneyObject;
        case T::Tuna:
            return m_tunaObject;
        case T::MoneyPayType:
            return m_moneyObjectPayType;
        default:
            break;
    }
    // Sushi03 is 52, so it reads index 2 of the dish list. None is −1 and passes the first test,
    // but the bounds check in `at` turns it into an empty name.
    int v = static_cast<int>(type);
    if (v < 30) return at(m_fishObjects, v);
    if (v < 50) return at(m_farmObjects, v - 30);
    return at(m_sushiObjects, v - 50);
}

PickupObject* PickupObjectManager::CreatePickupObject(PickupObjectType type) {
    if (!IsSpawnable(type)) {
        engine::Log::Write("PickupObjectManager : no pool for " + ItemName(type) + ", nothing handed out");
        return nullptr;
    }
    auto& pool = pickupObjectDictionary[type];
    PickupObject* item = nullptr;
    if (!pool.empty()) {
        // Copied, not referenced: pop_front destroys the entry in the queue.
        engine::ObjectRef<PickupObject> first = pool.front();
        pool.pop_front();
        // The id leaves together with the queue entry. If it stayed, the next return of this item
        // would look like a repeat and the item would never be queued again.
        m_pooled.erase(first.id());
        item = first.Get();  // a copy destroyed meanwhile counts as an empty pool
    }
    // Only the front entry is tried, so a destroyed one leads to a new spawn while those behind it
    // wait for later calls.
    if (item)
        item->gameObject()->SetActive(true);
    else
        item = Spawn(type);
    // An item that Clear pulled out of the air still has its flight state and callback while
    // pooled; this drops both before the next user gets it.
    item->Initialize();
    useList.emplace_back(item);
    return item;
}

// A spawner, when set, replaces the template path completely. A null from either way ends in
// SpawnPlain, which is why CreatePickupObject uses the result without a null check.
PickupObject* PickupObjectManager::Spawn(PickupObjectType type) {
    std::string name = GetObject(type);
    PickupObject* item = nullptr;
    if (spawner) {
        item = spawner(name, type, transform());
    } else {
        std::string error;
        engine::GameObject* go = TemplateSpawner::Spawn(name, transform(), &error);
        if (go) {
            item = go->GetComponent<PickupObject>();
            if (!item) {
                error = "template '" + name + "' has no PickupObject";
                // Without this the object that cannot serve as an item would stay behind under the
                // manager.
                scene()->DestroyImmediate(go);
            }
        }
        if (!item) engine::Log::Write("PickupObjectManager : " + error + "; using a plain " + ItemName(type));
    }
    if (!item) return SpawnPlain(type);
    if (item->PickupObjectType() != type) {
        engine::Log::Write("PickupObjectManager : template '" + name + "' is " +
                           ItemName(item->PickupObjectType()) + ", used as " + ItemName(type));
        // ReturnPickupObject picks the queue by the item's own type, so a template marked Tuna but
        // spawned as Dish would otherwise end up in the Tuna queue.
        item->m_pickupObjectType = type;
    }
    return item;
}

PickupObject* PickupObjectManager::SpawnPlain(PickupObjectType type) {
    engine::GameObject* go = scene()->CreateObject(ItemName(type), transform());
    auto* look = go->AddComponent<engine::ShapeRenderer>();
    look->color = engine::Vec4(0.6f, 0.6f, 0.6f, 1);
    look->size = engine::Vec3(0.3f);
    auto* item = go->AddComponent<PickupObject>();
    // A new component starts as None, and an item returned under None would land in a queue that
    // is never handed out.
    item->m_pickupObjectType = type;
    return item;
}

void PickupObjectManager::ReturnPickupObject(PickupObject* item, bool removeUseList) {
    if (!item) return;
    auto& pool = pickupObjectDictionary[item->PickupObjectType()];
    // insert reports true only for an id not yet in the set, so a repeated return hides the item
    // again but adds no second entry.
    if (m_pooled.insert(item->id()).second) pool.emplace_back(item);
    item->transform()->SetParent(transform(), true);
    item->gameObject()->SetActive(false);
    if (removeUseList) {
        auto it =
            std::find_if(useList.begin(), useList.end(), [&](const auto& r) { return r.id() == item->id(); });
        if (it != useList.end()) useList.erase(it);
    }
}

void PickupObjectManager::Clear() {
    std::vector<engine::ObjectRef<PickupObject>> inUse = std::move(useList);
    // A moved-from vector is valid but not guaranteed empty, hence the explicit clear. With the
    // list already emptied, the returns below pass false and skip the search in it.
    useList.clear();
    for (auto& ref : inUse)
        if (PickupObject* item = ref.Get()) ReturnPickupObject(item, false);
}

// Looks up with find so that asking about a type adds no queue. Entries whose item has since been
// destroyed are still counted.
int PickupObjectManager::PoolCount(PickupObjectType type) const {
    auto it = pickupObjectDictionary.find(type);
    return it == pickupObjectDictionary.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace sakanova
