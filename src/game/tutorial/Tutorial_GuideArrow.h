#pragma once
// An entry that points an on-screen arrow at something while it waits. The arrow comes from
// the interface's guide arrows, keyed by the entry's target, and goes back on success.
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class UIIndicator;

class Tutorial_GuideArrow : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_GuideArrow)
  public:
    engine::ObjectRef<engine::Transform> m_target;
    engine::ObjectRef<UIIndicator> m_uIIndicator;  // the arrow in use, or none

    void Set(engine::Transform* target) { m_target.Reset(target); }
    // Takes the arrow for `m_target`.
    void Execute() override;
    // Returns the arrow, then reports success.
    void Success() override;
    // Its step is over: the arrow goes now, or it would lead the player to work that is done
    // (and its late return would take the arrow of a newer entry on the same target).
    void StepEnded() override;

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow>& t);

  protected:
    void ShowArrow(bool shown);
    // The arrow follows `t` (a pile's top) while it stays keyed by `m_target`.
    void ArrowFollows(engine::Transform* t);
    void ReturnArrow();
};

}  // namespace sakanova
