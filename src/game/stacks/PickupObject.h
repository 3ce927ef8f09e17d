#pragma once
// One carried item (fish, produce, a dish, a dirty plate, a tuna, a money bundle). It only
// travels: piles decide where it goes; it moves there and reports arrival. Its per-frame
// update is switched on only while it moves, so resting items cost nothing per frame.
#include <functional>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "game/core/PickupObjectState.h"
#include "game/core/PickupObjectType.h"
#include "game/stacks/FlyPreset.h"

namespace sakanova {

class PickupObject : public engine::Component {
    SAKANOVA_COMPONENT(PickupObject)
  public:
    using Callback = std::function<void(PickupObject*)>;

    sakanova::PickupObjectType m_pickupObjectType = sakanova::PickupObjectType::None;
    bool init = false;
    float m_flyHeightCurve = 0;
    sakanova::PickupObjectState m_pickupObjectState = sakanova::PickupObjectState::Idle;
    engine::Vec3 m_scale{1, 1, 1};
    Callback m_callback;
    int step = 0;
    float curMoveTime = 0;
    float curveMoveTimeMax = 0;
    float trajectoryHeight = 0;
    engine::ObjectRef<engine::Transform> targetTransform;
    engine::Vec3 t_startPosition{0};
    engine::Vec3 t_endPosition{0};

    sakanova::PickupObjectType PickupObjectType() const { return m_pickupObjectType; }
    sakanova::PickupObjectState PickupObjectState() const { return m_pickupObjectState; }

    // Re-issue from the pool: the first call records the world scale, every call restores
    // it, rests the item and forgets its callback.
    virtual void Initialize();
    void SetTargetTransform(engine::Transform* target) { targetTransform = target; }
    engine::Transform* TargetTransform() const { return targetTransform.Get(); }

    // An arc to the target: rise, fly over (following a moving target), settle into place.
    // The callback, if set, is called once when the item rests.
    void SetFly(bool parentChange, float addFlyHeight, float flyHeightCurve, float curveMoveTime);
    void SetFly(const FlyPreset& p) {
        SetFly(p.parentChange, p.addFlyHeight, p.flyHeightCurve, p.curveMoveTime);
    }
    // A glide into the target slot (after the pile below closed a gap); never calls back.
    void SetMove();
    // A glide to the collector; the item goes back to the pool when it gets there.
    void GetMoney();
    void SetCallback(Callback callback) { m_callback = std::move(callback); }

    bool IsMoving() const { return enabled(); }

    void Update() override;

    static void Reflect(engine::FieldTable<PickupObject>& t);

    // How long the horizontal leg of a flight over `distance` takes: the preset's time for a
    // hop, longer for a long flight, never over a second unless the preset asks for more.
    static float ReadableFlyTime(float curveMoveTime, float distance);
    // The arc's extra height for a flight over `distance`: lower for a hop.
    static float ReadableArc(float flyHeightCurve, float distance);

  private:
    void SetUpdate(bool on) { SetEnabled(on); }
    void UpdateFly(float dt);

    void UpdateMove(float dt);
    void UpdateGetMoney(float dt);
    // Rotation and position steps of the settle and glide; true once in place.
    bool SettleLocal(float dt);
    void Finish();
};

}  // namespace sakanova
