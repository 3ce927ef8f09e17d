/*
 * Holds one arrow for each chair of a bar that has a plate pile, and succeeds when a pile whose
 * arrow was showing becomes empty. Execute fills m_stacks and m_uIIndicators side by side, Update
 * walks them by index, and ReturnArrows gives the arrows back and empties both. It derives from
 * Tutorial directly, since the single-arrow base has room for just one, and so repeats the take,
 * return and step-end handling for lists.
 */
#include "game/tutorial/Tutorial_GuideArrow_StackPullSushibar.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/seating/ChairSeat.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/Stack.h"
#include "game/stations/Sushibar.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"
#include "game/ui/UIGuideController.h"
#include "game/ui/UIIndicator.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_StackPullSushibar)
SAKANOVA_REGISTER_GUIDE(GuideType::T_GuideArrow_StackPullSushibar, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_GuideArrow_StackPullSushibar>();
    c->Set(g.TargetComponent<Sushibar>());
    return c;
})

void Tutorial_GuideArrow_StackPullSushibar::Reflect(
    engine::FieldTable<Tutorial_GuideArrow_StackPullSushibar>& t) {
    t.Inherit<Tutorial>();
    t.Field("m_targetSushibar", &Tutorial_GuideArrow_StackPullSushibar::m_targetSushibar);
    t.Field("m_target", &Tutorial_GuideArrow_StackPullSushibar::m_target);
}

void Tutorial_GuideArrow_StackPullSushibar::Set(Sushibar* sushibar) {
    m_targetSushibar.Reset(sushibar);
    // The arrows are not keyed by this transform; they are taken and returned by the transform of
    // each plate pile.
    m_target.Reset(sushibar ? sushibar->transform() : nullptr);
}

void Tutorial_GuideArrow_StackPullSushibar::Execute() {
    // A repeated run first gives back the arrows of the last one, while the old lists still say
    // which piles they belong to.
    ReturnArrows();
    UIGuideController* guide = UIGuideController::instance();
    if (const Sushibar* bar = m_targetSushibar.Get())
        for (ChairSeat* chair : bar->ChairList)
            if (ObjectStack* plates = chair ? chair->ObjectStack() : nullptr) {
                // Chairs without a plate pile are left out, so an index here is not a chair
                // number. Both lists grow together, even when no arrow was obtained, to keep index
                // i on the same pile in both.
                m_stacks.emplace_back(plates);
                UIIndicator* arrow = guide ? guide->GenerateUIGuideIndicator(plates->transform()) : nullptr;
                if (arrow) arrow->gameObject()->SetActive(false);
                m_uIIndicators.emplace_back(arrow);
            }
    if (m_stacks.empty()) {
        engine::Log::Write(
            "Tutorial_GuideArrow_StackPullSushibar : no plates to point at, the script goes on");
        Success();
        return;
    }
    SetEnabled(true);
}

bool Tutorial_GuideArrow_StackPullSushibar::Shown(size_t i) const {
    // The arrow's own active flag serves as the record that its pile has held plates, so no
    // separate flag is kept.
    const UIIndicator* arrow = m_uIIndicators[i].Get();
    return arrow && arrow->gameObject()->activeSelf();
}

// Each chair's plates show an arrow once some lie there, over the top plate; clearing any one
// of them is done.
void Tutorial_GuideArrow_StackPullSushibar::Update() {
    for (size_t i = 0; i < m_stacks.size(); ++i) {
        const Stack* pile = m_stacks[i].Get();
        UIIndicator* arrow = m_uIIndicators[i].Get();
        int count = pile ? pile->StackCount() : 0;
        // A visible arrow over an empty pile means plates were there and are gone. With two piles
        // at 0 and 3, the second gets its arrow; when it drops to 0 the entry succeeds, while the
        // first, never shown, does not count. A shown pile that no longer exists reads as 0 and
        // also ends the entry.
        if (Shown(i) && count <= 0) {
            SetEnabled(false);
            Success();
            // The loop must stop here: Success has emptied both lists through ReturnArrows.
            return;
        }
        if (!arrow || count <= 0) continue;
        if (!Shown(i)) arrow->gameObject()->SetActive(true);
        // Aimed again only when the top plate has changed.
        if (engine::Transform* top = pile->LastTransform(); top && arrow->Target() != top)
            arrow->target.Reset(top);
    }
}

void Tutorial_GuideArrow_StackPullSushibar::ReturnArrows() {
    UIGuideController* guide = UIGuideController::TryInstance();
    for (size_t i = 0; i < m_stacks.size(); ++i)
        if (guide && m_uIIndicators[i].Get())
            if (Stack* pile = m_stacks[i].Get()) guide->ReturnGuideIndicator(pile->transform());
    // With the lists empty, another call finds nothing to return.
    m_stacks.clear();
    m_uIIndicators.clear();
}

void Tutorial_GuideArrow_StackPullSushibar::Success() {
    ReturnArrows();
    Tutorial::Success();
}

void Tutorial_GuideArrow_StackPullSushibar::StepEnded() {
    // The lists are in use only while the entry waits enabled; otherwise there is nothing to give
    // back.
    if (!enabled()) return;
    SetEnabled(false);
    ReturnArrows();
}

}  // namespace sakanova
