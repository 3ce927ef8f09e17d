#pragma once
// The pools of thought bubbles and of the VIP and ship indicators, each keyed by what it
// follows.
#include <vector>

#include "engine/scene/Transform.h"
#include "game/core/SingletonComponent.h"
#include "game/ui/UIFollowPool.h"
#include "game/ui/UIIndicator.h"

namespace sakanova {

class UIIndicatorThink;
class UIIndicatorVIP;
class UIIndicatorShip;

class UIIndicatorController : public SingletonComponent<UIIndicatorController> {
    SAKANOVA_COMPONENT(UIIndicatorController)
  public:
    enum class Kind { Think, VIP, Ship };

    UIIndicatorThink* GenerateIndicatorThinkIndicator(engine::Transform* target);
    void ReturnIndicatorThink(engine::Transform* target);
    UIIndicatorVIP* GenerateIndicatorVIPIndicator(engine::Transform* target);
    void ReturnIndicatorVIP(engine::Transform* target);
    UIIndicatorShip* GenerateIndicatorShipIndicator(engine::Transform* target);
    void ReturnIndicatorShip(engine::Transform* target);
    // Every indicator goes back (on travel).
    void Clear() { m_pools.Clear(); }

    // Every indicator in use (m_useList), for the front end.
    std::vector<UIIndicator*> UseList() const { return m_pools.InUse(); }
    UIIndicatorThink* FindThink(engine::Transform* target) const;

    // Shows the bubble `image` over `target` when `shown`, else takes any bubble there away:
    // for stations that keep saying whether they wait for something.
    static void ShowThink(engine::Transform* target, const char* image, bool shown);
    // Shows the VIP indicator over `target` with the sum he pays and his two gauges while
    // `shown`, else takes it away; called every frame by the guest.
    static void ShowVIP(engine::Transform* target, bool shown, int money, float waitGauge,
                        float interactionGauge);
    // The same for the tuna ship at the pier: free or for a video, and its stay gauge.
    static void ShowShip(engine::Transform* target, bool shown, bool free, float gauge);

  private:
    UIIndicator* Spawn(Kind kind);
    UIFollowPool<UIIndicator, 3> m_pools;
};

}  // namespace sakanova
