/*
 * Moves a model with its animation: a bob and forward lean for walking clips, a breathing stretch
 * for standing ones, a nod for working ones. The resting position and scale are captured once in
 * Awake, and each LateUpdate builds the pose afresh from them and a sine of the clip's normalized
 * time, so offsets never pile up from frame to frame. A clip in none of the groups puts the model
 * back at rest.
 */
#include "game/characters/FigureMotion.h"

#include <cmath>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace sakanova {

void FigureMotion::Reflect(engine::FieldTable<FigureMotion>& t) {
    t.Field("stepHeight", &FigureMotion::stepHeight);
    t.Field("breath", &FigureMotion::breath);
    t.Field("workNod", &FigureMotion::workNod);
    t.Field("walkLean", &FigureMotion::walkLean);
}

SAKANOVA_REGISTER_COMPONENT(FigureMotion)

namespace {
constexpr float kTau = 6.2831853f;
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}
}  // namespace

void FigureMotion::Awake() {
    m_animator = GetComponent<engine::Animator>();
    m_restPosition = transform()->localPosition();
    m_restScale = transform()->localScale();
}

void FigureMotion::LateUpdate() {
    engine::Animator* a = m_animator.Get();
    if (!a) return;
    // Listed after the animator on the model, so this reads the clip the animator just advanced.
    const std::string& clip = a->currentClipName();
    float t = a->normalizedTime();
    engine::Vec3 position = m_restPosition;
    engine::Vec3 scale = m_restScale;
    float lean = 0;
    if (StartsWith(clip, "walk")) {
        // Two steps per pass of the walk clip.
        position.y += stepHeight * std::fabs(std::sin(t * kTau));
        lean = walkLean;
    } else if (StartsWith(clip, "idle") || clip == "seat" || clip == "daze") {
        // The sine keeps its sign here, so one pass is one swell and one shrink: at breath 0.015
        // the height runs from 1.015 down to 0.985 of rest.
        scale.y *= 1.0f + breath * std::sin(t * kTau);
    } else if (StartsWith(clip, "fishing") || clip == "cook" || clip == "counter" || clip == "eat") {
        position.y += workNod * std::fabs(std::sin(t * kTau));
    }
    engine::Transform* self = transform();
    if (self->localPosition() != position) self->SetLocalPosition(position);
    if (self->localScale() != scale) self->SetLocalScale(scale);
    // Rotation has no captured rest value; it is the lean alone, identity when not walking.
    engine::Quat rotation = engine::QuatFromEuler(engine::Vec3(lean, 0, 0));
    if (self->localRotation() != rotation) self->SetLocalRotation(rotation);
}

}  // namespace sakanova
