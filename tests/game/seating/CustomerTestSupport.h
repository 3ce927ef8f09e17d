#pragma once
// Customers and line slots built in code for the seating and customer tests. The customers
// have no walking agent: they stay where they are put, so a test reads where they were sent.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/characters/CustomerContoller.h"
#include "game/seating/WaitingLine.h"

namespace sakanova::test {

inline CustomerContoller* MakeCustomer(engine::Scene& scene, engine::Vec3 at = engine::Vec3(0)) {
    engine::GameObject* go = scene.CreateObject("Customer");
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<CustomerContoller>();
    c->Initialize();
    return c;
}

// `n` slots one unit apart along +x, head first, linked like a built line.
template <class Slot = WaitingLine>
std::vector<Slot*> MakeLine(engine::Scene& scene, int n) {
    std::vector<Slot*> line;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = scene.CreateObject("Slot_" + std::to_string(i));
        go->transform()->SetPosition(engine::Vec3(static_cast<float>(i), 0, 0));
        line.push_back(go->AddComponent<Slot>());
    }
    for (int i = 0; i < n; ++i)
        line[static_cast<size_t>(i)]->Initialize(i > 0 ? line[static_cast<size_t>(i - 1)] : nullptr,
                                                 i + 1 < n ? line[static_cast<size_t>(i + 1)] : nullptr,
                                                 nullptr);
    return line;
}

}  // namespace sakanova::test
