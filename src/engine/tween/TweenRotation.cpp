#include "engine/tween/TweenRotation.h"

#include "engine/scene/Reflect.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(TweenRotation)

void TweenRotation::Reflect(FieldTable<TweenRotation>& t) {
    t.Inherit<Tween>();
    t.Field("startEulerAngle", &TweenRotation::startEulerAngle);
    t.Field("endEulerAngle", &TweenRotation::endEulerAngle);
}

void TweenRotation::Play() {
    // The offsets add up on every play: a relative turn played twice turns twice as far.
    if (local)
        if (Transform* t = Target()) {
            Vec3 now = t->localEulerAngles();
            startEulerAngle += now;
            endEulerAngle += now;
        }
    Tween::Play();
}

void TweenRotation::Process(float ratio) {
    if (Transform* t = Target())
        t->SetLocalEulerAngles(startEulerAngle + (endEulerAngle - startEulerAngle) * ratio);
}

}  // namespace sakanova::engine
