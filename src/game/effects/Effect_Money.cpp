/*
 * Flies one coin in a straight line from a recorded start point towards a live target. Initialize
 * reads the parameters, moves the coin under the interface layer and records the start;
 * FixedUpdate then places it from the elapsed time until it is within 0.1 of the target.
 * ReturnEffect ends the flight by pooling the coin and then handing the amount to the callback.
 */
#include "game/effects/Effect_Money.h"

#include "engine/Engine.h"
#include "engine/scene/Reflect.h"
#include "game/effects/EffectUISpace.h"

namespace sakanova {

void Effect_Money::Reflect(engine::FieldTable<Effect_Money>& t) {
    t.Inherit<Effect>();
    t.Field("maxSpeed", &Effect_Money::maxSpeed);
    t.Field("targetCurveTime", &Effect_Money::targetCurveTime);
    t.Field("targetCurve", &Effect_Money::targetCurve);
}

SAKANOVA_REGISTER_COMPONENT(Effect_Money)

namespace {
float FixedStep() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->time().fixedDeltaTime : 0.02f;
}
}  // namespace

void Effect_Money::Initialize(const EffectParams& parameters) {
    Effect::Initialize(parameters);
    start = parameters.TransformAt(0);
    end = parameters.TransformAt(1);
    arriveAction = parameters.IntCallback(2);
    worldStart = parameters.Bool(3);
    money = static_cast<int32_t>(parameters.Int(4));

    engine::Transform* t = transform();
    if (engine::UILayer* layer = EffectUISpace::Layer()) t->SetParent(layer->transform(), true);
    t->SetLocalScale(engine::Vec3(1));
    engine::Transform* from = start.Get();
    if (worldStart) {
        engine::Vec3 world = from ? from->position() : t->position();
        t->SetLocalPosition(EffectUISpace::WorldToLayer(world));
        // Read back after the projection, so the start is in the same space as the target position
        // that FixedUpdate flies to.
        startPosition = t->position();
    } else {
        startPosition = from ? from->position() : t->position();
    }
    curProcessTime = 0;
}

void Effect_Money::FixedUpdate() {
    engine::Transform* to = end.Get();
    if (!to) {
        // This is the override below, so the callback still receives the amount when the target
        // has gone.
        ReturnEffect();  // nothing left to fly to
        return;
    }
    curProcessTime += FixedStep();
    float u = targetCurveTime > 0 ? curProcessTime / targetCurveTime : 1.0f;
    // With the default curve and values, 0.5 s gives 0.5 * 2000 = 1000 units from the start; a
    // target closer than that is already reached, because MoveTowards does not overshoot.
    speed = targetCurve.Evaluate(u) * maxSpeed;
    endPosition = to->position();
    // The curve gives the distance from the start, not a per-step speed.
    engine::Vec3 p = engine::MoveTowards(startPosition, endPosition, std::max(0.0f, speed));
    transform()->SetPosition(p);
    if (glm::length(endPosition - p) < 0.1f) ReturnEffect();
}

void Effect_Money::ReturnEffect() {
    Effect::ReturnEffect();
    // Emptied before the call, so a second return does not report the amount again and a callback
    // that restarts this coin keeps its new action.
    std::function<void(int)> action = std::move(arriveAction);
    arriveAction = nullptr;
    if (action) action(money);
}

}  // namespace sakanova
