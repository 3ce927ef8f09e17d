#pragma once
// The money counter shown over the whole game while playing: the saved money as the player
// sees it (counting up in a tenth of a second after a collection, exact at once while he pays),
// and the spot on the interface that flying coins head for. The front end draws the counter
// at the money target and writes `curMoney` in the game's short money form.
#include <cstdint>
#include <functional>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"

namespace sakanova {

class UIGlobal : public engine::Component {
    SAKANOVA_COMPONENT(UIGlobal)
  public:
    // Where the counter sits on the interface canvas (origin at the centre, y up): the coin
    // of the counter in the top-left corner.
    static constexpr engine::Vec2 kMoneyCanvasPoint{-332.0f, 612.0f};
    static constexpr float kSyncStep = 0.016666f;  // seconds of real time per counting step
    static constexpr float kSyncTime = 0.1f;       // a count takes this long however far it goes

    engine::ObjectRef<engine::Transform> moneyTarget;
    int32_t prevMoney = 0;
    int32_t curMoney = 0;  // the amount on screen

    // Takes the saved money as shown, without a count; makes the money target on first use.
    void Initialize();
    // Brings the counter up to the saved money: at once with `force` (or when nothing changed),
    // otherwise counting from the amount on screen.
    void RefreshGold(bool force);
    // One coin of `quantity` flying from `start` to `end` (a pay spot's panel); `worldStart`
    // when `start` is a figure in the restaurant rather than a point of the interface.
    void GenerateMoneyEffect(int32_t quantity, engine::Transform* start, engine::Transform* end,
                             std::function<void(int)> arriveAction, bool worldStart);
    // A shower of 30 to 100 coins from `start` to the counter, one every `delay` seconds; only
    // the first carries `arriveAction`. The caller credits the money itself.
    void GenerateMoneyEffect(int32_t quantity, engine::Transform* start, std::function<void()> arriveAction,
                             float delay, bool scatter, bool worldToUI);
    engine::Transform* MoneyTarget() const { return moneyTarget.Get(); }

    // The counter is counting towards the saved money.
    bool Counting() const { return m_sync != 0; }
    // Bumped by every exact refresh: the front end pops the label when it changes.
    int PopCount() const { return m_pops; }

    void OnDestroy() override;

  private:
    void StopSync();
    void SyncStep(int32_t from, int32_t to, float elapsed);

    uint64_t m_sync = 0;  // the running count's routine, 0 when none
    int m_pops = 0;
};

}  // namespace sakanova
