/*
 * Holds one arrow from Execute until Success or StepEnded, whichever comes first. Derived entries
 * choose when to enable themselves, move or hide the arrow, and report success.
 */
#include "game/tutorial/Tutorial_GuideArrow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/ui/UIGuideController.h"
#include "game/ui/UIIndicator.h"

namespace sakanova {

void Tutorial_GuideArrow::Reflect(engine::FieldTable<Tutorial_GuideArrow>& t) {
    t.Inherit<Tutorial>();
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow)

void Tutorial_GuideArrow::Execute() {
    UIGuideController* guide = UIGuideController::instance();
    m_uIIndicator.Reset(guide ? guide->GenerateUIGuideIndicator(m_target.Get()) : nullptr);
}

void Tutorial_GuideArrow::ShowArrow(bool shown) {
    if (UIIndicator* arrow = m_uIIndicator.Get()) arrow->gameObject()->SetActive(shown);
}

void Tutorial_GuideArrow::ArrowFollows(engine::Transform* t) {
    if (UIIndicator* arrow = m_uIIndicator.Get(); arrow && t && arrow->Target() != t) arrow->target.Reset(t);
}

void Tutorial_GuideArrow::ReturnArrow() {
    // The return is keyed by m_target, so m_target must not change while an arrow is held. With
    // none held nothing is sent back, so Success may run before Execute has taken an arrow.
    if (m_uIIndicator.Get())
        if (UIGuideController* guide = UIGuideController::TryInstance())
            guide->ReturnGuideIndicator(m_target.Get());
    m_uIIndicator.Reset(nullptr);
}

void Tutorial_GuideArrow::Success() {
    ReturnArrow();
    Tutorial::Success();
}

void Tutorial_GuideArrow::StepEnded() {
    // Derived entries are enabled while they wait; a disabled one has nothing to end here.
    if (!enabled()) return;
    SetEnabled(false);
    ReturnArrow();
}

}  // namespace sakanova
