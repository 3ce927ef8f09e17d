/*
 * Sails one ship along a chain of Bezier curves and repeats the trip after a random pause.
 * Initialize() samples the curves into lists of positions and running lengths, so a distance
 * travelled can be turned into a place at even speed. Each frame Sail() either counts down to the
 * next trip or moves the ship on, handling each route point it passes, and Place() sets its
 * position and heading. A ship staying in port is left alone until its state is changed from
 * elsewhere.
 */
#include "game/travel/PortController.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/core/TemplateSpawner.h"
#include "game/core/VariableManager.h"
#include "game/travel/Ship.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(PortController)

void PortController::Reflect(engine::FieldTable<PortController>& t) {
    t.Field("m_zone", &PortController::m_zone);
    t.Field("m_npcTransform", &PortController::m_npcTransform);
    t.Field("m_shipObject", &PortController::m_shipObject);
    t.StructList("routes", &PortController::routes, [](engine::FieldTable<ShipRoute>& s) {
        s.Field("Route", &ShipRoute::Route);
        s.Field("BezierCurvePrev", &ShipRoute::BezierCurvePrev);
        s.Field("BezierCurveNext", &ShipRoute::BezierCurveNext);
        s.Field("ChangeEuler", &ShipRoute::ChangeEuler);
        s.Field("PortStay", &ShipRoute::PortStay);
    });
}

namespace {
// Applied per frame without regard to frame time: for a steady heading, about a third of the angle
// is left after five frames (0.8 to the fifth is 0.33).
constexpr float kTurnPerFrame = 0.2f;  // share of the turn towards the heading each frame

// Starts on p0 at t = 0 and ends on p3 at t = 1; p1 and p2 only pull the curve towards themselves.
engine::Vec3 Bezier(const engine::Vec3& p0, const engine::Vec3& p1, const engine::Vec3& p2,
                    const engine::Vec3& p3, float t) {
    float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}
}  // namespace

sakanova::Ship* PortController::Ship() const {
    return m_useShip.Get();
}

engine::Vec3 PortController::HandleOr(const engine::ObjectRef<engine::Transform>& handle,
                                      const ShipRoute& r) const {
    if (const engine::Transform* h = handle.Get()) return h->position();
    // A point without a handle is a sharp corner: the handle sits on the point.
    return r.Route.Get() ? r.Route->position() : transform()->position();
}

// Builds m_lengthList with one entry per route point, and two parallel lists with one entry per
// sample. Lengths are summed over straight pieces between samples and never decrease, which the
// binary search in PointAt() relies on. Route points moved later have no effect until this runs
// again.
void PortController::SampleRoute() {
    m_lengthList.clear();
    m_pointLengthList.clear();
    m_pointPositionList.clear();
    if (routes.empty()) return;
    auto pointOf = [this](const ShipRoute& r) {
        return r.Route.Get() ? r.Route->position() : transform()->position();
    };
    engine::Vec3 last = pointOf(routes[0]);
    float length = 0;
    m_pointPositionList.push_back(last);
    m_pointLengthList.push_back(0);
    m_lengthList.push_back(0);
    for (size_t i = 1; i < routes.size(); ++i) {
        const ShipRoute& a = routes[i - 1];
        const ShipRoute& b = routes[i];
        engine::Vec3 p0 = pointOf(a), p1 = HandleOr(a.BezierCurveNext, a),
                     p2 = HandleOr(b.BezierCurvePrev, b), p3 = pointOf(b);
        // Steps of 0.01 added up in single precision: the last sample lands just below 1.
        for (float t = 0; t <= 1.0f; t += 0.01f) {
            engine::Vec3 p = Bezier(p0, p1, p2, p3, t);
            length += glm::distance(last, p);
            m_pointPositionList.push_back(p);
            m_pointLengthList.push_back(length);
            last = p;
        }
        m_lengthList.push_back(length);
    }
}

engine::Vec3 PortController::PointAt(float length) const {
    if (m_pointPositionList.empty()) return transform()->position();
    int count = static_cast<int>(m_pointPositionList.size());
    if (count == 1 || length <= 0) return m_pointPositionList.front();
    // Finds the first sample at or beyond `length`; the clamp keeps k - 1 valid and makes lengths
    // past the end stop at the last sample. With lengths 0, 4 and 10, a length of 7 gives k = 2
    // and a point halfway along the last piece.
    auto it = std::lower_bound(m_pointLengthList.begin(), m_pointLengthList.end(), length);
    int k = std::clamp(static_cast<int>(it - m_pointLengthList.begin()), 1, count - 1);
    const engine::Vec3& from = m_pointPositionList[k - 1];
    const engine::Vec3& to = m_pointPositionList[k];
    float piece = m_pointLengthList[k] - m_pointLengthList[k - 1];
    // The first curve sample repeats the starting point, so pieces of zero length exist and must
    // not be divided by.
    if (piece <= 0) return to;
    float along = std::clamp(length - m_pointLengthList[k - 1], 0.0f, piece);
    return from + (to - from) * (along / piece);
}

void PortController::Initialize() {
    SampleRoute();
    m_generateTime = VariableManager::instance()->GetRandomShipGenerateTime();
    reverseDirection = false;
    ShowZone(false);
    sakanova::Ship* ship = m_useShip.Get();
    // A ship already held is used again; a new one is spawned only when there is none.
    if (!ship && !m_shipObject.empty()) {
        std::string error;
        if (engine::GameObject* go = TemplateSpawner::Spawn(m_shipObject, transform(), &error)) {
            ship = go->GetComponent<sakanova::Ship>();
            if (!ship) {
                engine::Log::Write("PortController : " + m_shipObject + " has no ship");
                scene()->Destroy(go);
            }
        } else {
            engine::Log::Write("PortController : cannot make the ship from " + m_shipObject + " : " + error);
        }
    }
    m_useShip = ship;
    if (!ship) return;
    ship->m_port = this;
    // Sail() does nothing in state None, so the first trip begins with a call to GenerateShip()
    // and not with the countdown.
    ship->SetState(ShipState::None);
    ship->gameObject()->SetActive(false);
}

void PortController::GenerateShip(bool free) {
    sakanova::Ship* ship = m_useShip.Get();
    if (!ship || routes.empty()) return;
    // A ship that is under way or in port is not restarted.
    if (ship->ShipState != ShipState::None && ship->ShipState != ShipState::Disable) return;
    ship->gameObject()->SetActive(true);
    if (const engine::Transform* first = routes[0].Route.Get())
        ship->transform()->SetPositionAndRotation(first->position(), first->rotation());
    ship->MoveLength = 0;
    ship->Initialize(free);
    // Point 0 is where the ship starts, so the first point to reach is 1.
    m_step = 1;
    m_pointStep = 0;
}

void PortController::ReturnShip() {
    sakanova::Ship* ship = m_useShip.Get();
    if (!ship) return;
    ship->SetState(ShipState::Disable);
    ship->gameObject()->SetActive(false);
    ShowZone(false);
    // Sail() counts this down while the ship is disabled, which is what starts the next trip.
    m_generateTime = VariableManager::instance()->GetRandomShipGenerateTime();
}

void PortController::ShowZone(bool show) {
    if (engine::GameObject* zone = m_zone.Get()) zone->SetActive(show);
}

void PortController::Update() {
    Sail(engine::FrameTime::Delta());
}

void PortController::Sail(float dt) {
    if (sakanova::Ship* ship = m_useShip.Get()) Sail(*ship, dt);
}

void PortController::Sail(sakanova::Ship& ship, float dt) {
    switch (ship.ShipState) {
        case ShipState::Disable:
            m_generateTime -= dt;
            if (m_generateTime < 0) GenerateShip(false);
            return;
        case ShipState::PortIn:
        case ShipState::PortOut:
            break;
        default:
            return;
    }
    float next = ship.MoveLength + VariableManager::instance()->ShipSpeed * std::max(dt, 0.0f);
    // The lengths were sampled earlier than this, so the shorter list sets the limit and keeps
    // both indexes in range.
    int points = static_cast<int>(std::min(m_lengthList.size(), routes.size()));
    // A long frame may pass several points: each is handled in turn, and a stay point stops
    // the ship exactly on it.
    while (m_step < points && next >= m_lengthList[m_step]) {
        const ShipRoute& point = routes[m_step];
        // With points at 0, 10 and 25, a ship at 8 that moves 20 passes both and the trip ends. If
        // the point at 10 is a stay point on the way in, the ship stops at 10 and the remaining 18
        // is dropped.
        ship.MoveLength = m_lengthList[m_step];
        reverseDirection = point.ChangeEuler;
        // Advanced before the stay returns, so the same point is not handled again when the ship
        // sails on.
        ++m_step;
        // A ship on its way out passes stay points without stopping.
        if (point.PortStay && ship.ShipState == ShipState::PortIn) {
            ship.SetState(ShipState::PortStay);
            ShowZone(true);
            Place(ship);
            return;
        }
        ShowZone(false);
    }
    if (m_step >= points) {
        ReturnShip();
        return;
    }
    ship.MoveLength = next;
    Place(ship);
}

void PortController::Place(sakanova::Ship& ship) {
    int count = static_cast<int>(m_pointLengthList.size());
    while (m_pointStep < count && m_pointLengthList[m_pointStep] < ship.MoveLength) ++m_pointStep;
    engine::Transform* t = ship.transform();
    engine::Vec3 before = t->position();
    engine::Vec3 at = PointAt(ship.MoveLength);
    t->SetPosition(at);
    engine::Vec3 moved = at - before;
    // Height is left out of the heading, so the ship stays level on a rising or falling curve.
    moved.y = 0;
    // Normalizing a near-zero step would give an invalid rotation, so the old heading is kept.
    if (glm::dot(moved, moved) < 1e-10f) return;
    // With reverseDirection set, the ship faces away from its movement and sails backwards.
    engine::Quat heading = engine::LookRotation(glm::normalize(reverseDirection ? -moved : moved));
    t->SetRotation(glm::slerp(t->rotation(), heading, kTurnPerFrame));
}

}  // namespace sakanova
