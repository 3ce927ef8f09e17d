/*
 * Sets the target's local scale by straight interpolation on each axis, without clamping the
 * ratio: 1 to 3 at ratio 1.5 gives 4.
 */
#include "engine/tween/TweenScale.h"

#include "engine/scene/Reflect.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(TweenScale)

void TweenScale::Reflect(FieldTable<TweenScale>& t) {
    t.Inherit<Tween>();
    t.Field("startScale", &TweenScale::startScale);
    t.Field("endScale", &TweenScale::endScale);
}

void TweenScale::Process(float ratio) {
    if (Transform* t = Target()) t->SetLocalScale(startScale + (endScale - startScale) * ratio);
}

}  // namespace sakanova::engine
