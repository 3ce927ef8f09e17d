/*
 * Turns a bone towards a point that trails its rest direction like a mass on a spring. Initialize
 * must come first: it builds a root helper with the bone's local pose and a target ahead of it,
 * and without them JiggleBoneUpdate does nothing. Each step pulls the look point towards the
 * target, adds part of the previous movement, and keeps both results for the next step.
 */
#include "game/effects/Jiggle.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"

namespace sakanova {

void Jiggle::Reflect(engine::FieldTable<Jiggle>& t) {
    t.Field("m_targetDistance", &Jiggle::m_targetDistance);
    t.Field("m_tension", &Jiggle::m_tension);
    t.Field("m_inercia", &Jiggle::m_inercia);
    t.Field("m_gravity", &Jiggle::m_gravity);
}

SAKANOVA_REGISTER_COMPONENT(Jiggle)

void Jiggle::Initialize(float distance, float tension, float inercia, const engine::Vec3& gravity) {
    m_targetDistance = distance;
    m_tension = tension;
    m_inercia = inercia;
    m_gravity = gravity;

    engine::Transform* bone = transform();
    engine::Transform* root = m_targetRoot.Get();
    if (!root) {
        // Made under the bone's parent, not the bone, so the bone's own swaying does not turn the
        // rest pose.
        root = scene()->CreateObject("TargetRoot", bone->parent())->transform();
        m_targetRoot = root;
    }
    root->SetLocalPosition(bone->localPosition());
    root->SetLocalRotation(bone->localRotation());
    root->SetLocalScale(bone->localScale());
    engine::Transform* target = m_target.Get();
    if (!target) {
        target = scene()->CreateObject("Target", root)->transform();
        m_target = target;
    }
    target->SetLocalPosition(engine::Vec3(0, 0, distance));
    target->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    target->SetLocalScale(engine::Vec3(1));

    m_forceVec = m_resultVec = m_lookWPos = m_beforeInerciaVec = engine::Vec3(0);
    // Starting on the target means there is no spring pull until the target moves away.
    m_beforTargetWPos = target->position();
}

void Jiggle::JiggleBoneUpdate(const engine::Vec3& forward) {
    engine::Engine* e = engine::Engine::Current();
    JiggleBoneUpdate(forward, e ? e->time().fixedDeltaTime : 0.02f);
}

void Jiggle::JiggleBoneUpdate(const engine::Vec3& forward, float dt) {
    engine::Transform* root = m_targetRoot.Get();
    engine::Transform* target = m_target.Get();
    if (!root || !target) return;  // never initialised
    engine::Transform* bone = transform();
    // Position and scale follow the bone, but rotation is left out on purpose: the target has to
    // keep marking the rest direction.
    root->SetPosition(bone->position());
    root->SetLocalScale(bone->localScale());

    m_forceVec = target->position() - m_beforTargetWPos;
    // With m_inercia 0.85 and a step of 0.02 s this is 0.85 * 0.98 = 0.833, the share of the last
    // movement carried over.
    float damping = m_inercia * (1.0f - engine::Clamp01(dt));
    m_resultVec = m_forceVec * m_tension * dt + m_beforeInerciaVec * damping + m_gravity * dt;
    m_lookWPos = m_beforTargetWPos + m_resultVec;
    engine::Vec3 toward = m_lookWPos - bone->position();
    // When the look point lies on the bone there is no direction to face, so the bone keeps its
    // rotation.
    if (glm::length(toward) > 1e-6f && std::isfinite(toward.x + toward.y + toward.z))
        bone->SetRotation(engine::LookRotation(toward, glm::length(forward) > 1e-6f ? forward : engine::kUp));

    // Despite the name, this stores the trailing look point, not the target's position; the next
    // pull is measured from it.
    m_beforTargetWPos = m_lookWPos;
    m_beforeInerciaVec = m_resultVec;
}

}  // namespace sakanova
