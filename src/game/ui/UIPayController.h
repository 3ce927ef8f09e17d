#pragma once
// The pools of price panels: a spot asks for the panel of its kind and gets the same one back
// until it returns it; returned panels wait hidden for the next spot.
#include <vector>

#include "engine/scene/Transform.h"
#include "game/core/SingletonComponent.h"
#include "game/ui/UIFollowPool.h"
#include "game/ui/UIPay.h"

namespace sakanova {

class UIPayWorker;
class UIPayInteraction;

class UIPayController : public SingletonComponent<UIPayController> {
    SAKANOVA_COMPONENT(UIPayController)
  public:
    enum class Kind { Normal, Worker, Interaction };

    UIPay* GenerateUIPayIndicator(engine::Transform* target);
    UIPayWorker* GenerateUIPayWorkerIndicator(engine::Transform* target);
    UIPayInteraction* GenerateUIPayInteractionIndicator(engine::Transform* target);
    void ReturnIndicator(engine::Transform* target);
    void ReturnUIPayWorkerIndicator(engine::Transform* target);
    void ReturnUIPayInteractionIndicator(engine::Transform* target);
    // Every panel in use goes back (on travel).
    void Clear() { m_pools.Clear(); }

    // The panel in use for `target` of any kind, or none.
    UIPay* Find(engine::Transform* target) const;
    int UseCount() const { return m_pools.UseCount(); }
    // Every panel in use (m_useList), for the front end.
    std::vector<UIPay*> UseList() const { return m_pools.InUse(); }

  private:
    UIPay* Spawn(Kind kind);
    UIFollowPool<UIPay, 3> m_pools;
};

}  // namespace sakanova
