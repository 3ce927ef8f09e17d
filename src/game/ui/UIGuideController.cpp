/*
 * Hands out guide arrows from a pool with a single kind, 0, creating one under the interface
 * canvas only when no free arrow is left.
 */
#include "game/ui/UIGuideController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(UIGuideController)

UIIndicator* UIGuideController::GenerateUIGuideIndicator(engine::Transform* target) {
    return m_pool.Generate(0, target, [this] {
        engine::Transform* canvas = UIFollow::CanvasTransform();
        engine::GameObject* go = scene()->CreateObject("UIGuideArrow", canvas ? canvas : transform());
        return go->AddComponent<UIIndicator>();
    });
}

void UIGuideController::ReturnGuideIndicator(engine::Transform* target) {
    m_pool.Return(0, target);
}

// InUse lists arrows in the order they were taken, so walking it backwards meets the newest first.
// Arrows that are hidden or have lost their target are passed over.
UIIndicator* UIGuideController::CurrentArrow() const {
    std::vector<UIIndicator*> arrows = m_pool.InUse();
    for (auto it = arrows.rbegin(); it != arrows.rend(); ++it)
        if ((*it)->gameObject()->activeSelf() && (*it)->Target()) return *it;
    return nullptr;
}

}  // namespace sakanova
