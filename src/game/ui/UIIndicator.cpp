/*
 * Places a marker over its target, or at the screen edge turned towards it. Each Follow advances
 * the bob, asks UIFollow for the target's canvas point and passes it to Place, which chooses
 * between the two looks and sets the final position.
 */
#include "game/ui/UIIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/core/Function.h"

namespace sakanova {

void UIIndicator::Reflect(engine::FieldTable<UIIndicator>& t) {
    t.Inherit<UIFollow>();
    t.Field("offset", &UIIndicator::offset);
    t.Field("inner", &UIIndicator::inner);
    t.Field("border", &UIIndicator::border);
    t.Field("padding", &UIIndicator::padding);
    t.Field("tweenTime", &UIIndicator::tweenTime);
    t.Field("maxTweenValue", &UIIndicator::maxTweenValue);
    t.Field("tweenCurve", &UIIndicator::tweenCurve);
}

SAKANOVA_REGISTER_COMPONENT(UIIndicator)

UIIndicator::UIIndicator() {
    // Up and back down once a period, easing at both ends.
    tweenCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
}

void UIIndicator::Initialize(engine::Transform* followed) {
    // The size has to be set before the base call, which runs Follow and so Place at once.
    sizeDelta = CanvasSize();
    UIFollow::Initialize(followed);
}

engine::Vec2 UIIndicator::RotateUp() const {
    float a = m_rotation * engine::kDeg2Rad;
    return engine::Vec2(-std::sin(a), std::cos(a));
}

void UIIndicator::Place(const engine::Vec2& p) {
    const float hx = sizeDelta.x * 0.5f, hy = sizeDelta.y * 0.5f;
    // On a 720 wide canvas with the default border, x beyond -320 or 320 is off screen; the
    // default padding then holds the marker within -304 to 304.
    bool sideways = p.x < -hx + border.x || p.x > hx - border.y;
    bool upDown = p.y > hy - border.z || p.y < border.w - hy;
    engine::Vec2 edge = p;
    // The max keeps the upper limit from falling below the lower one on a small canvas, which
    // std::clamp does not allow.
    if (sideways) edge.x = std::clamp(p.x, -hx + padding.x, std::max(-hx + padding.x, hx - padding.y));
    if (upDown) edge.y = std::clamp(p.y, padding.w - hy, std::max(padding.w - hy, hy - padding.z));
    m_offScreen = sideways || upDown;
    if (!m_offScreen) {
        if (!inner) return;  // stays where it was put
        m_rotation = 0;
        SetCanvasPosition(p + RotateUp() * (offset + tweenFloat));
        return;
    }
    m_rotation = Function::GetAngle(engine::Vec2(0, -1), p - edge);
    SetCanvasPosition(edge + RotateUp() * tweenFloat);
}

void UIIndicator::Follow() {
    curTweenTime += engine::FrameTime::Delta();
    if (curTweenTime > tweenTime) curTweenTime -= tweenTime;
    float u = tweenTime > 0 ? curTweenTime / tweenTime : 0.0f;
    // With the defaults, 0.4 seconds into the period the curve is at 1 and the bob at its full 16
    // units.
    tweenFloat = maxTweenValue * std::clamp(tweenCurve.Evaluate(u), 0.0f, 1.0f);
    engine::Vec2 p;
    if (TargetCanvasPoint(&p)) Place(p);
}

}  // namespace sakanova
