#pragma once
// The pool of the script's guide arrows, keyed by what they point at: an entry asks for the
// arrow of its target and returns it when the player has done what it shows.
#include <vector>

#include "engine/scene/Transform.h"
#include "game/core/SingletonComponent.h"
#include "game/ui/UIFollowPool.h"
#include "game/ui/UIIndicator.h"

namespace sakanova {

class UIGuideController : public SingletonComponent<UIGuideController> {
    SAKANOVA_COMPONENT(UIGuideController)
  public:
    UIIndicator* GenerateUIGuideIndicator(engine::Transform* target);
    void ReturnGuideIndicator(engine::Transform* target);
    // Every arrow goes back (on travel).
    void Clear() { m_pool.Clear(); }

    // The arrows in use (m_useList), oldest first.
    std::vector<UIIndicator*> UseList() const { return m_pool.InUse(); }
    UIIndicator* Find(engine::Transform* target) const { return m_pool.Find(0, target); }
    // The arrow the player sees now: the newest one shown, or none.
    UIIndicator* CurrentArrow() const;

  private:
    UIFollowPool<UIIndicator, 1> m_pool;
};

}  // namespace sakanova
