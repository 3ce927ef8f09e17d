/*
 * Holds a figure's destination and walking state, and moves it in a straight line when no crowd
 * does. Enabling it joins the crowd of the scene's NavWorld; while that crowd lives, Update leaves
 * the moving to it, and otherwise calls StepFree. SetDestination only records the point and raises
 * m_requestPending, which the crowd or StepFree lowers later. The crowd pointer is followed only
 * after m_crowdAlive shows that the crowd still exists.
 */
#include "engine/nav/NavAgent.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(NavAgent)

namespace {
// Distance over the floor plan; height is ignored, so a destination slightly above or below the
// figure doesn't delay arrival.
float Flat(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}
}  // namespace

void NavAgent::Reflect(FieldTable<NavAgent>& t) {
    t.Field("speed", &NavAgent::speed);
    t.Field("angularSpeed", &NavAgent::angularSpeed);
    t.Field("acceleration", &NavAgent::acceleration);
    t.Field("stoppingDistance", &NavAgent::stoppingDistance);
    t.Field("radius", &NavAgent::radius);
    t.Field("height", &NavAgent::height);
    t.Field("isStopped", &NavAgent::isStopped);
    t.Field("avoidance", &NavAgent::avoidance);
    t.Field("updateRotation", &NavAgent::updateRotation);
}

NavAgent::~NavAgent() {
    Detach();
}

void NavAgent::Attach() {
    if (m_crowd && !m_crowdAlive.expired()) return;
    m_crowd = nullptr;
    if (NavWorld* w = NavWorld::Find(scene())) w->crowd().Add(this);
}

// Can be repeated: after OnDisable the destructor finds no crowd and only clears the fields again.
void NavAgent::Detach() {
    if (m_crowd && !m_crowdAlive.expired()) m_crowd->Remove(this);
    m_crowd = nullptr;
    m_crowdAlive.reset();
    m_crowdIndex = -1;
}

void NavAgent::OnEnable() {
    Attach();
}
void NavAgent::OnDisable() {
    Detach();
    m_velocity = Vec3(0);
}

void NavAgent::Update() {
    if (m_crowd && !m_crowdAlive.expired()) return;  // the crowd moves it
    m_crowd = nullptr;  // a NavWorld that appears later takes it in when it is enabled
    Engine* e = Engine::Current();
    StepFree(e ? e->time().deltaTime : 0.0f);
}

void NavAgent::SetDestination(const Vec3& target) {
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) return;
    // The same point again (figures re-send it when they seem stuck) keeps the walk going.
    if (m_hasDestination && glm::length(target - m_destination) < 1e-4f) return;
    m_destination = target;
    m_hasDestination = true;
    m_requestPending = true;
    m_unreachable = false;
    m_failures = 0;
    // A straight-line estimate that stands until the next step measures the distance again.
    m_remaining = Flat(transform()->position(), target);
}

void NavAgent::ResetPath() {
    m_hasDestination = false;
    m_requestPending = false;
    m_unreachable = false;
    m_remaining = 0;
    if (m_crowd && !m_crowdAlive.expired()) m_crowd->ResetTarget(this);
}

void NavAgent::Warp(const Vec3& position) {
    // Giving up the slot makes the next crowd step look for floor at the new position instead of
    // continuing from the old one.
    if (m_crowd && !m_crowdAlive.expired()) m_crowd->Unplace(this);
    transform()->SetPosition(position);
    m_destination = position;
    m_hasDestination = true;
    m_requestPending = false;
    m_unreachable = false;
    m_failures = 0;
    m_remaining = 0;
    m_velocity = Vec3(0);
}

void NavAgent::Warp(const Vec3& position, const Quat& rotation) {
    Warp(position);
    transform()->SetRotation(rotation);
}

bool NavAgent::pathPending() const {
    // A stopped figure doesn't count as pending, so HasArrived then judges it by distance alone.
    return m_requestPending && !isStopped;
}

bool NavAgent::HasArrived(float stopping) const {
    if (!m_hasDestination || m_unreachable) return true;
    if (pathPending()) return false;
    return m_remaining <= std::max(stopping, 0.0f);
}

void NavAgent::FaceTowards(const Vec3& direction, float dt) {
    Vec3 flat(direction.x, 0, direction.z);
    if (glm::length(flat) < 0.05f) return;  // standing (or nudged): keep the facing
    Transform* t = transform();
    // At 540 degrees per second and a dt of 0.02, the figure turns at most 10.8 degrees.
    t->SetRotation(RotateTowards(t->rotation(), LookRotation(flat), std::max(angularSpeed, 0.0f) * dt));
}

void NavAgent::StepFree(float dt) {
    Transform* t = transform();
    Vec3 pos = t->position();
    if (!m_hasDestination || m_unreachable) {
        m_velocity = Vec3(0);
        m_remaining = 0;
        return;
    }
    // A straight walk needs no planning; left raised, the flag would keep HasArrived false even at
    // the destination.
    m_requestPending = false;
    // The dt test also protects the division by dt below.
    if (isStopped || dt <= 0) {
        m_velocity = Vec3(0);
        m_remaining = Flat(pos, m_destination);
        return;
    }
    Vec3 next = MoveTowards(pos, m_destination, std::max(speed, 0.0f) * dt);
    // Taken from the step really made, so the last one may be slower: with speed 3.5, dt 0.1 and
    // 0.2 units left, it gives 2 units per second.
    m_velocity = (next - pos) / dt;
    t->SetPosition(next);
    m_remaining = Flat(next, m_destination);
    if (updateRotation) FaceTowards(m_velocity, dt);
}

}  // namespace sakanova::engine
