/*
 * Runs one coin through a small state machine, stepped by FixedUpdate, with curProcessTime
 * restarted when the burst and the hold end. Initialize fixes the start point and a random scatter
 * offset, or goes straight to the flight when no scatter is asked for. middlePosition changes
 * meaning on the way: during burst and hold it is a local offset from the start, and during the
 * flight it is the position the coin leaves from. On arrival the callback runs first, then the
 * coin returns to the pool.
 */
#include "game/effects/Effect_MoneyScatter.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Reflect.h"
#include "game/effects/EffectUISpace.h"

namespace sakanova {

void Effect_MoneyScatter::Reflect(engine::FieldTable<Effect_MoneyScatter>& t) {
    t.Inherit<Effect>();
    t.Field("scatterRange", &Effect_MoneyScatter::scatterRange);
    t.Field("scatterTime", &Effect_MoneyScatter::scatterTime);
    t.Field("scatterCurve", &Effect_MoneyScatter::scatterCurve);
    t.Field("scatterWaitTime", &Effect_MoneyScatter::scatterWaitTime);
    t.Field("targetTime", &Effect_MoneyScatter::targetTime);
    t.Field("targetCurve", &Effect_MoneyScatter::targetCurve);
}

SAKANOVA_REGISTER_COMPONENT(Effect_MoneyScatter)

namespace {
float FixedStep() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->time().fixedDeltaTime : 0.02f;
}
// A uniform point inside the unit circle, from the game's seeded source.
engine::Vec2 InsideUnitCircle() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return engine::Vec2(0);
    float angle = e->random().Range(0.0f, 6.2831853f);
    // The square root spreads points evenly over the area: a random 0.25 gives radius 0.5, and the
    // circle of that radius holds a quarter of the area.
    float r = std::sqrt(e->random().Value());
    return engine::Vec2(std::cos(angle), std::sin(angle)) * r;
}
float Ratio(float time, float length) {
    // A phase with no length counts as complete, which also avoids dividing by zero.
    return length > 0 ? time / length : 1.0f;
}
}  // namespace

void Effect_MoneyScatter::Initialize(const EffectParams& parameters) {
    Effect::Initialize(parameters);
    process = 0;
    start = parameters.TransformAt(0);
    end = parameters.TransformAt(1);
    arriveAction = parameters.Callback(2);
    // Starting at -0.2 makes a 0.3 s burst end after 0.5 s.
    curProcessTime = parameters.Float(3);
    bool scatter = parameters.Bool(4);
    worldToUI = parameters.Bool(5);

    engine::Transform* t = transform();
    engine::UILayer* layer = EffectUISpace::Layer();
    engine::Transform* from = start.Get();
    if (worldToUI) {
        if (layer) t->SetParent(layer->transform(), true);
        t->SetLocalScale(engine::Vec3(1));
        // Kept as a world point, so ResetToStart can project it again each step and the coin stays
        // on it while the camera moves.
        startPosition = from ? from->position() : t->position();
        t->SetLocalPosition(EffectUISpace::WorldToLayer(startPosition));
    } else {
        // The order matters: the coin is placed, then moved under the layer, and only then is its
        // local position read, so that startPosition is relative to the new parent.
        if (from) t->SetPosition(from->position());
        if (layer) t->SetParent(layer->transform(), true);
        startPosition = t->localPosition();
        t->SetLocalScale(engine::Vec3(1));
    }
    if (scatter) {
        middlePosition = engine::Vec3(InsideUnitCircle() * scatterRange, 0);
    } else {
        middlePosition = t->position();
        // The initial elapsed time now counts towards the flight, so a negative value delays that
        // instead.
        process = 2;
    }
}

void Effect_MoneyScatter::ResetToStart() {
    engine::Transform* t = transform();
    t->SetLocalPosition(worldToUI ? EffectUISpace::WorldToLayer(startPosition) : startPosition);
}

void Effect_MoneyScatter::FixedUpdate() {
    curProcessTime += FixedStep();
    engine::Transform* t = transform();
    switch (process) {
        case 0:
            // The offset is added to the current local position, so without this reset it would
            // pile up step after step.
            ResetToStart();
            t->SetLocalPosition(
                t->localPosition() +
                middlePosition * engine::Clamp01(scatterCurve.Evaluate(Ratio(curProcessTime, scatterTime))));
            if (curProcessTime >= scatterTime) {
                process = 1;
                curProcessTime = 0;
            }
            break;
        case 1:
            ResetToStart();
            t->SetLocalPosition(t->localPosition() + middlePosition);
            if (curProcessTime >= scatterWaitTime) {
                process = 2;
                curProcessTime = 0;
                // From here on it is no longer an offset but the flight's starting point, in the
                // same space as the target's position.
                middlePosition = t->position();
            }
            break;
        case 2: {
            engine::Transform* to = end.Get();
            // If the target has gone, the goal is the starting point: the coin stays where it is,
            // and still arrives after targetTime.
            engine::Vec3 goal = to ? to->position() : middlePosition;
            float f = engine::Clamp01(targetCurve.Evaluate(Ratio(curProcessTime, targetTime)));
            t->SetPosition(middlePosition + (goal - middlePosition) * f);
            if (curProcessTime >= targetTime) {
                // Set before the callback; further fixed updates do nothing until Initialize
                // resets the phase.
                process = 3;
                std::function<void()> action = std::move(arriveAction);
                arriveAction = nullptr;
                if (action) action();
                ReturnEffect();
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace sakanova
