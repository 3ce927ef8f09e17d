#pragma once
// The pools of price panels: a spot asks for the panel of its kind and gets the same one back
// until it returns it; returned panels wait hidden for the next spot.
#include <map>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/core/SingletonComponent.h"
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
    void Clear();

    // The panel in use for `target` of any kind, or none.
    UIPay* Find(engine::Transform* target) const;
    int UseCount() const { return static_cast<int>(m_useList.size()); }

  private:
    struct Pool {
        std::vector<engine::ObjectRef<UIPay>> free;
        std::map<uint64_t, engine::ObjectRef<UIPay>> used;  // by the followed transform's object id
    };
    UIPay* Generate(Kind kind, engine::Transform* target);
    void Return(Kind kind, engine::Transform* target);
    UIPay* Spawn(Kind kind);
    Pool& PoolOf(Kind kind) { return m_pools[static_cast<int>(kind)]; }

    Pool m_pools[3];
    std::vector<engine::ObjectRef<UIPay>> m_useList;
};

}  // namespace sakanova
