#include "game/ui/UIPayController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/ui/UIPayInteraction.h"
#include "game/ui/UIPayWorker.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(UIPayController)

namespace {
uint64_t KeyOf(engine::Transform* t) {
    return t->gameObject()->id();
}
}  // namespace

UIPay* UIPayController::Spawn(Kind kind) {
    const char* name = kind == Kind::Worker        ? "UIPayWorker"
                       : kind == Kind::Interaction ? "UIPayInteraction"
                                                   : "UIPay";
    engine::GameObject* go = scene()->CreateObject(name, transform());
    switch (kind) {
        case Kind::Worker:
            return go->AddComponent<UIPayWorker>();
        case Kind::Interaction:
            return go->AddComponent<UIPayInteraction>();
        case Kind::Normal:
            break;
    }
    return go->AddComponent<UIPay>();
}

UIPay* UIPayController::Generate(Kind kind, engine::Transform* target) {
    if (!target) return nullptr;
    Pool& pool = PoolOf(kind);
    auto it = pool.used.find(KeyOf(target));
    if (it != pool.used.end())
        if (UIPay* p = it->second.Get()) return p;
    UIPay* panel = nullptr;
    while (!panel && !pool.free.empty()) {
        panel = pool.free.front().Get();
        pool.free.erase(pool.free.begin());
    }
    if (!panel) panel = Spawn(kind);
    panel->gameObject()->SetActive(true);
    panel->Initialize(target);
    pool.used[KeyOf(target)] = panel;
    m_useList.emplace_back(panel);
    return panel;
}

void UIPayController::Return(Kind kind, engine::Transform* target) {
    if (!target) return;
    Pool& pool = PoolOf(kind);
    auto it = pool.used.find(KeyOf(target));
    if (it == pool.used.end()) return;
    UIPay* panel = it->second.Get();
    pool.used.erase(it);
    if (!panel) return;
    panel->gameObject()->SetActive(false);
    pool.free.emplace_back(panel);
    m_useList.erase(std::remove_if(m_useList.begin(), m_useList.end(),
                                   [&](const engine::ObjectRef<UIPay>& r) { return r.Get() == panel; }),
                    m_useList.end());
}

UIPay* UIPayController::GenerateUIPayIndicator(engine::Transform* target) {
    return Generate(Kind::Normal, target);
}
UIPayWorker* UIPayController::GenerateUIPayWorkerIndicator(engine::Transform* target) {
    return static_cast<UIPayWorker*>(Generate(Kind::Worker, target));
}
UIPayInteraction* UIPayController::GenerateUIPayInteractionIndicator(engine::Transform* target) {
    return static_cast<UIPayInteraction*>(Generate(Kind::Interaction, target));
}
void UIPayController::ReturnIndicator(engine::Transform* target) {
    Return(Kind::Normal, target);
}
void UIPayController::ReturnUIPayWorkerIndicator(engine::Transform* target) {
    Return(Kind::Worker, target);
}
void UIPayController::ReturnUIPayInteractionIndicator(engine::Transform* target) {
    Return(Kind::Interaction, target);
}

UIPay* UIPayController::Find(engine::Transform* target) const {
    if (!target) return nullptr;
    for (const Pool& pool : m_pools) {
        auto it = pool.used.find(KeyOf(target));
        if (it != pool.used.end()) return it->second.Get();
    }
    return nullptr;
}

void UIPayController::Clear() {
    for (Pool& pool : m_pools) {
        for (auto& [key, ref] : pool.used)
            if (UIPay* panel = ref.Get()) {
                panel->gameObject()->SetActive(false);
                pool.free.emplace_back(panel);
            }
        pool.used.clear();
    }
    m_useList.clear();
}

}  // namespace sakanova
