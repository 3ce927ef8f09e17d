#pragma once
// Items built in code for pile and pool tests, so a case shows only what it tests.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/stacks/PickupObjectManager.h"

namespace sakanova::test {

inline PickupObjectManager* CodeItemPool() {
    PickupObjectManager* pool = PickupObjectManager::instance();
    pool->spawner = [](const std::string&, PickupObjectType type, engine::Transform* parent) {
        engine::GameObject* go = parent->gameObject()->scene()->CreateObject("Item", parent);
        auto* item = go->AddComponent<PickupObject>();
        item->m_pickupObjectType = type;
        return item;
    };
    pool->Load([] {});
    return pool;
}

}  // namespace sakanova::test
