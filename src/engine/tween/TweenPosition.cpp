/*
 * Places the target for a given ratio; with `local`, Process depends on the origin that Play
 * stored beforehand.
 */
#include "engine/tween/TweenPosition.h"

#include "engine/scene/Reflect.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(TweenPosition)

void TweenPosition::Reflect(FieldTable<TweenPosition>& t) {
    t.Inherit<Tween>();
    t.Field("startPosition", &TweenPosition::startPosition);
    t.Field("endPosition", &TweenPosition::endPosition);
}

void TweenPosition::Play() {
    if (local)
        if (Transform* t = Target()) originPosition = t->localPosition();
    Tween::Play();
}

void TweenPosition::Process(float ratio) {
    Transform* t = Target();
    if (!t) return;
    if (!local) {
        t->SetLocalPosition(startPosition + (endPosition - startPosition) * ratio);
        return;
    }
    // Going back to the origin first keeps the lift from piling up, as the whole height is added
    // on each call: 0 to 2 at ratio 0.5 gives 1.
    t->SetLocalPosition(originPosition);
    float height = startPosition.x + (endPosition.x - startPosition.x) * ratio;
    t->SetPosition(t->position() + Vec3(0, 1, 0) * height);
}

}  // namespace sakanova::engine
