#pragma once
// Work seats built in code: a seat with its zone and its pile, figures that walk in and out
// of it, and the fish and upgrade tables set from rows.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/TriggerBody.h"
#include "engine/physics/TriggerZone.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/characters/BodyPartController.h"
#include "game/characters/HumanController.h"
#include "game/core/VariableManager.h"
#include "game/data/DataManager.h"
#include "game/data/LoadFish.h"
#include "game/data/LoadWorkerUpgrade.h"
#include "game/stacks/PickupObjectManager.h"

namespace sakanova::test {

// The fish and worker-upgrade tables made of the given rows instead of the files.
inline void UseTables(std::vector<LoadFish::Row> fish, std::vector<LoadWorkerUpgrade::Row> upgrades) {
    struct Fish : LoadFish {
        std::vector<Row> rows;
        bool LoadTable() override {
            datas = rows;
            return true;
        }
    };
    struct Upgrades : LoadWorkerUpgrade {
        std::vector<Row> rows;
        bool LoadTable() override {
            datas = rows;
            return true;
        }
    };
    auto f = std::make_unique<Fish>();
    f->rows = std::move(fish);
    auto u = std::make_unique<Upgrades>();
    u->rows = std::move(upgrades);
    DataManager* data = DataManager::instance();
    data->csvtoScripts.clear();
    data->csvtoScripts.push_back(std::move(f));
    data->csvtoScripts.push_back(std::move(u));
    data->Load([] {});
}

// A seat of class `Seat` at `at` with a 2 × 2 × 2 zone, its working spot 0.2 in front, and
// a pile of `Pile` one unit to its left with its own zone.
template <class Seat, class Pile>
struct SeatRig {
    Seat* seat = nullptr;
    Pile* pile = nullptr;
};

template <class Seat, class Pile>
SeatRig<Seat, Pile> MakeSeat(engine::Scene& scene, const engine::Vec3& at) {
    SeatRig<Seat, Pile> r;
    engine::GameObject* go = scene.CreateObject("Seat");
    go->transform()->SetPosition(at);
    engine::GameObject* pileObject = scene.CreateObject("Pile");
    pileObject->transform()->SetPosition(at + engine::Vec3(-5, 0, 0));
    r.pile = pileObject->AddComponent<Pile>();
    pileObject->AddComponent<engine::TriggerZone>()->size = engine::Vec3(2);
    engine::GameObject* spot = scene.CreateObject("WorkerPoint", go->transform());
    spot->transform()->SetLocalPosition(engine::Vec3(0, 0, 0.2f));
    r.seat = go->AddComponent<Seat>();
    r.seat->m_objectStack = r.pile;
    r.seat->workerTransform = spot->transform();
    go->AddComponent<engine::TriggerZone>()->size = engine::Vec3(2);
    return r;
}

// A hired worker: a figure with a body, hands and a head, and the figures' clips.
inline HumanController* MakeHired(engine::Scene& scene, const std::string& name, const engine::Vec3& at) {
    engine::GameObject* go = scene.CreateObject(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::TriggerBody>()->radius = 0.3f;
    engine::GameObject* model = scene.CreateObject("Model", go->transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->controller = "Human";
    animator->Awake();
    auto* parts = model->AddComponent<BodyPartController>();
    for (const char* point : {"LeftWrist", "RightWrist", "Head"})
        parts->m_bodyParts.emplace_back(scene.CreateObject(point, model->transform())->transform());
    auto* human = go->AddComponent<HumanController>();
    human->m_animator = animator;
    human->m_BodyPartContoller = parts;
    return human;
}

}  // namespace sakanova::test
