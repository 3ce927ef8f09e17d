/*
 * Hands out price panels keyed by the spot's transform, with one pool for each Kind and Spawn
 * passed along as the maker of a new panel. The pools are indexed by the enum's integer value, so
 * a panel has to go back through the Return method that matches the Generate method it came from.
 */
#include "game/ui/UIPayController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/ui/UIPayInteraction.h"
#include "game/ui/UIPayWorker.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(UIPayController)

UIPay* UIPayController::Spawn(Kind kind) {
    const char* name = kind == Kind::Worker        ? "UIPayWorker"
                       : kind == Kind::Interaction ? "UIPayInteraction"
                                                   : "UIPay";
    // Without a canvas the panel hangs under the controller's own transform instead.
    engine::Transform* canvas = UIFollow::CanvasTransform();
    engine::GameObject* go = scene()->CreateObject(name, canvas ? canvas : transform());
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

UIPay* UIPayController::GenerateUIPayIndicator(engine::Transform* target) {
    return m_pools.Generate(static_cast<int>(Kind::Normal), target, [this] { return Spawn(Kind::Normal); });
}
UIPayWorker* UIPayController::GenerateUIPayWorkerIndicator(engine::Transform* target) {
    // The cast is unchecked: it holds because this pool is filled only through
    // Spawn(Kind::Worker), which adds a UIPayWorker.
    return static_cast<UIPayWorker*>(
        m_pools.Generate(static_cast<int>(Kind::Worker), target, [this] { return Spawn(Kind::Worker); }));
}
UIPayInteraction* UIPayController::GenerateUIPayInteractionIndicator(engine::Transform* target) {
    return static_cast<UIPayInteraction*>(m_pools.Generate(static_cast<int>(Kind::Interaction), target,
                                                           [this] { return Spawn(Kind::Interaction); }));
}
void UIPayController::ReturnIndicator(engine::Transform* target) {
    m_pools.Return(static_cast<int>(Kind::Normal), target);
}
void UIPayController::ReturnUIPayWorkerIndicator(engine::Transform* target) {
    m_pools.Return(static_cast<int>(Kind::Worker), target);
}
void UIPayController::ReturnUIPayInteractionIndicator(engine::Transform* target) {
    m_pools.Return(static_cast<int>(Kind::Interaction), target);
}

UIPay* UIPayController::Find(engine::Transform* target) const {
    // Kinds are tried in enum order, so a target with both a normal and a worker panel yields the
    // normal one. The bound must match the enum and the pool count in m_pools.
    for (int kind = 0; kind < 3; ++kind)
        if (UIPay* p = m_pools.Find(kind, target)) return p;
    return nullptr;
}

}  // namespace sakanova
