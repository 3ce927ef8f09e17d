/*
 * Runs the clock of a tween: Play rewinds it, and each Update first uses up any wait, then
 * advances the time and hands the curve's value to Process, which derived kinds override to move
 * the target. The end of a pass either disables the component, turns the direction or starts over.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(Tween)

void Tween::Reflect(FieldTable<Tween>& t) {
    t.Field("target", &Tween::target);
    t.Field("playAwake", &Tween::playAwake);
    t.Field("randPlay", &Tween::randPlay);
    t.Field("local", &Tween::local);
    t.Field("startDelay", &Tween::startDelay);
    t.Field("playTime", &Tween::playTime);
    t.Field("playDelay", &Tween::playDelay);
    t.Field("tweenPlayType", &Tween::tweenPlayType);
    t.Field("animationCurve", &Tween::animationCurve);
}

Transform* Tween::Target() const {
    Transform* t = target.Get();
    return t ? t : transform();
}

void Tween::Awake() {
    // A tween that waits for its caller costs no frames until then.
    if (playAwake)
        Play();
    else
        SetEnabled(false);
}

void Tween::Play() {
    // Needed because Awake and a finished Once pass leave the component disabled.
    SetEnabled(true);
    reverse = false;
    curTime = 0;
    waitTime = startDelay;
    // Applies the start pose at once, even before `startDelay` has run, and bypasses the curve.
    Process(0);
}

void Tween::Update() {
    Engine* e = Engine::Current();
    float dt = e ? e->time().deltaTime : 0.0f;
    if (waitTime > 0) {
        // The frame that ends the wait moves nothing, and its leftover time is dropped.
        waitTime -= dt;
        return;
    }
    curTime += reverse ? -dt : dt;
    // A zero play time jumps straight to the end of the pass.
    float ratio = playTime > 0 ? curTime / playTime : (reverse ? 0.0f : 1.0f);
    Process(animationCurve.Empty() ? ratio : animationCurve.Evaluate(ratio));
    bool passEnded = reverse ? ratio <= 0 : ratio >= 1;
    if (!passEnded) return;
    switch (tweenPlayType) {
        case TweenPlayType::Once:
            SetEnabled(false);
            break;
        case TweenPlayType::PingPong:
            if (playDelay > 0) waitTime = playDelay;
            reverse = !reverse;
            // Restarts exactly at the end reached, so overshoot is not carried over: 1.1 of a play
            // time of 1 turns back from 1.
            curTime = reverse ? playTime : 0;
            break;
        case TweenPlayType::Loop:
            // A random pause lies between 0 and `playDelay`; without an engine the full delay is
            // used.
            if (playDelay > 0) waitTime = randPlay && e ? e->random().Range(0.0f, playDelay) : playDelay;
            curTime = 0;
            break;
    }
}

}  // namespace sakanova::engine
