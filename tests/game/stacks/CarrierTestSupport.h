#pragma once
// Carriers and stations built in code: a figure with a body and a carried pile, a station
// pile with its zone, and a worker-upgrade table set from rows.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/physics/TriggerBody.h"
#include "engine/physics/TriggerZone.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/characters/WorkerController.h"
#include "game/data/DataManager.h"
#include "game/data/LoadWorkerUpgrade.h"
#include "game/stacks/JiggleStack.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/PickupObjectManager.h"

namespace sakanova::test {

// The worker-upgrade table made of the given rows instead of the file.
inline void UseWorkerAbilities(std::vector<LoadWorkerUpgrade::Row> rows) {
    struct Fixed : LoadWorkerUpgrade {
        std::vector<Row> rows;
        bool LoadTable() override {
            datas = rows;
            return true;
        }
    };
    auto table = std::make_unique<Fixed>();
    table->rows = std::move(rows);
    DataManager* data = DataManager::instance();
    data->csvtoScripts.clear();
    data->csvtoScripts.push_back(std::move(table));
    data->Load([] {});
}

template <class Worker, class Pile = JiggleStack>
struct Carrier {
    Worker* worker = nullptr;
    Pile* pile = nullptr;
    engine::TriggerBody* body = nullptr;

    void MoveTo(const engine::Vec3& p) { worker->transform()->SetPosition(p); }
    int Count() const { return pile->StackCount(); }
};

template <class Worker, class Pile = JiggleStack>
Carrier<Worker, Pile> MakeCarrier(engine::Scene& scene, const std::string& name, const engine::Vec3& at) {
    Carrier<Worker, Pile> c;
    engine::GameObject* go = scene.CreateObject(name);
    go->transform()->SetPosition(at);
    c.worker = go->AddComponent<Worker>();
    c.body = go->AddComponent<engine::TriggerBody>();
    engine::GameObject* pileObject = scene.CreateObject(name + "Pile", go->transform());
    pileObject->transform()->SetLocalPosition(engine::Vec3(0, 1, 0));
    c.pile = pileObject->AddComponent<Pile>();
    if constexpr (std::is_base_of_v<JiggleStack, Pile>) c.pile->Initialize(go->transform());
    c.worker->stack = c.pile;
    return c;
}

// A station pile of `Pile` with a 2 × 2 × 2 zone at `at`, holding `count` items of `type`.
template <class Pile = ObjectStack>
Pile* MakeStation(engine::Scene& scene, const engine::Vec3& at, int count = 0,
                  PickupObjectType type = PickupObjectType::Fish01) {
    engine::GameObject* go = scene.CreateObject("Station");
    go->transform()->SetPosition(at);
    auto* pile = go->AddComponent<Pile>();
    auto* zone = go->AddComponent<engine::TriggerZone>();
    zone->size = engine::Vec3(2);
    for (int i = 0; i < count; ++i)
        pile->AddStack(PickupObjectManager::instance()->CreatePickupObject(type), true);
    return pile;
}

template <class Pile>
void Fill(Pile* pile, int count, PickupObjectType type = PickupObjectType::Fish01) {
    for (int i = 0; i < count; ++i)
        pile->AddStack(PickupObjectManager::instance()->CreatePickupObject(type), true);
}

}  // namespace sakanova::test
