#include "engine/nav/NavCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"

namespace sakanova::engine {

namespace {

constexpr int kMaxRequestFailures = 3;
// Avoidance keeps a figure a radius away from the navmesh's edge, which is already a radius
// from the walls: close to its destination it walks straight, or it could never reach a point
// on the edge (a chair, a work place).
constexpr float kStraightApproach = 1.0f;
// How far a figure looks for others to steer round and for walls. A figure that already had
// `kSteerNeighbours` others close by looks only a little past the farthest of those (they move
// a few centimetres a frame): the nearest few are the ones it can bump into, and on a packed
// floor the search (whose cost grows with the square of what it finds) stays small.
float FullQueryRange(float radius) {
    return std::max(radius * 8.0f, 1.0f);
}
constexpr int kSteerNeighbours = 4;
constexpr float kNeighbourMargin = 0.2f;
constexpr float kLeastQueryRange = 0.8f;
// How far from the floor a figure or destination may be and still be put on it.
const Vec3 kPlacementExtents(4, 4, 4);

float Flat(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}
Vec3 V(const float* p) {
    return Vec3(p[0], p[1], p[2]);
}

}  // namespace

NavCrowd::NavCrowd(int capacity) : m_capacity(std::max(capacity, 1)) {}

NavCrowd::~NavCrowd() {
    // Agents may be gone already at teardown; they check m_alive before touching the crowd.
    dtFreeCrowd(m_crowd);
}

void NavCrowd::CreateCrowd() {
    dtFreeCrowd(m_crowd);
    m_crowd = nullptr;
    for (auto& [id, a] : m_agents) {
        a->m_crowdIndex = -1;
        a->m_written = false;
        if (a->m_hasDestination && !a->m_unreachable) a->m_requestPending = true;
    }
    if (!m_mesh) return;
    m_crowd = dtAllocCrowd();
    if (!m_crowd || !m_crowd->init(m_capacity, m_maxRadius, m_mesh->detourMesh())) {
        Log::Write("NavCrowd: could not set up a crowd of " + std::to_string(m_capacity) +
                   " agents; figures walk in straight lines");
        dtFreeCrowd(m_crowd);
        m_crowd = nullptr;
        return;
    }
    // Steering samples by the neighbours a figure had last frame: the avoidance work is samples x
    // (neighbours + walls), so a figure in a crowd tries fewer velocities and costs about what a
    // figure on an empty floor costs. Two passes (the second round the best first guess) keep
    // the steering smooth; a crowded figure loses the half-speed ring, a packed one (five or six
    // neighbours, hardly able to move anyway) the refinement too.
    // Only odd direction counts: Detour leaves one sample of an even count unset, and that
    // stray value would make the walk differ from build to build.
    const dtObstacleAvoidanceParams base = *m_crowd->getObstacleAvoidanceParams(0);
    for (int n = 0; n <= DT_CROWDAGENT_MAX_NEIGHBOURS; ++n) {
        dtObstacleAvoidanceParams p = base;
        p.velBias = 0.5f;
        p.adaptiveDepth = n >= 5 ? 1 : 2;
        p.adaptiveRings = n <= 2 ? 2 : 1;
        p.adaptiveDivs = static_cast<unsigned char>(n == 3 || n == 4 ? 7 : 5);
        m_crowd->setObstacleAvoidanceParams(n, &p);
    }
}

void NavCrowd::SetMesh(NavMesh* mesh) {
    m_mesh = mesh;
    CreateCrowd();
}

void NavCrowd::Add(NavAgent* agent) {
    if (!agent || (agent->m_crowd && !agent->m_crowdAlive.expired())) return;
    m_agents.emplace(agent->id(), agent);
    agent->m_crowd = this;
    agent->m_crowdAlive = m_alive;
    agent->m_crowdIndex = -1;
    agent->m_written = false;
}

void NavCrowd::Remove(NavAgent* agent) {
    if (!agent) return;
    auto it = m_agents.find(agent->id());
    if (it == m_agents.end() || it->second != agent) return;
    Unplace(agent);
    m_agents.erase(it);
    agent->m_crowd = nullptr;
    agent->m_crowdAlive.reset();
}

void NavCrowd::RemoveAll() {
    while (!m_agents.empty()) Remove(m_agents.begin()->second);
}

bool NavCrowd::Contains(const NavAgent* agent) const {
    if (!agent) return false;
    auto it = m_agents.find(agent->id());
    return it != m_agents.end() && it->second == agent;
}

int NavCrowd::PlacedCount() const {
    int n = 0;
    for (const auto& [id, a] : m_agents) n += a->m_crowdIndex >= 0 ? 1 : 0;
    return n;
}

bool NavCrowd::Place(NavAgent* a) {
    if (!m_crowd) return false;
    Vec3 pos = a->transform()->position();
    std::optional<Vec3> on = m_mesh->NearestPoint(pos, kPlacementExtents);
    if (!on) return false;
    dtCrowdAgentParams params;
    std::memset(&params, 0, sizeof(params));
    int idx = m_crowd->addAgent(&on->x, &params);
    if (idx < 0) {
        // Full: double the room and place everyone again from where they stand.
        m_capacity *= 2;
        Log::Write("NavCrowd: more than " + std::to_string(m_capacity / 2) +
                   " walking figures, room made for " + std::to_string(m_capacity));
        CreateCrowd();
        if (!m_crowd) return false;
        idx = m_crowd->addAgent(&on->x, &params);
        if (idx < 0) return false;
    }
    a->m_crowdIndex = idx;
    SendParameters(a, true);
    if (a->m_hasDestination && !a->m_unreachable) a->m_requestPending = true;
    return true;
}

void NavCrowd::Unplace(NavAgent* a) {
    if (m_crowd && a->m_crowdIndex >= 0) m_crowd->removeAgent(a->m_crowdIndex);
    a->m_crowdIndex = -1;
    a->m_written = false;
    a->m_velocity = Vec3(0);
}

void NavCrowd::SendParameters(NavAgent* a, bool force) {
    float radius = std::clamp(a->radius, 0.0f, m_maxRadius);
    float height = std::max(a->height, 0.1f);
    float speed = std::max(a->speed, 0.0f);
    float accel = std::max(a->acceleration, 0.0f);
    bool nearGoal = a->m_hasDestination && !a->m_requestPending && a->m_remaining < kStraightApproach;
    bool avoid = a->avoidance && !nearGoal;
    if (!force && a->m_sentSpeed == speed && a->m_sentAcceleration == accel && a->m_sentRadius == radius &&
        a->m_sentHeight == height && a->m_sentAvoidance == avoid)
        return;
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = radius;
    p.height = height;
    p.maxSpeed = speed;
    p.maxAcceleration = accel;
    p.pathOptimizationRange = std::max(radius * 30.0f, 1.0f);
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoid) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        p.collisionQueryRange = FullQueryRange(radius);
    } else {
        // Sees nobody, so nobody pushes it; the others still make way. Close to its goal this
        // is what lets it get there: figures heading for one point (a line's head, the door
        // out) would otherwise push each other off it for ever, none of them ever arriving.
        p.collisionQueryRange = 0.001f;
    }
    p.obstacleAvoidanceType = 0;
    m_crowd->updateAgentParameters(a->m_crowdIndex, &p);
    a->m_sentSpeed = speed;
    a->m_sentAcceleration = accel;
    a->m_sentRadius = radius;
    a->m_sentHeight = height;
    a->m_sentAvoidance = avoid;
}

void NavCrowd::Budget(NavAgent* a) {
    if (!a->m_sentAvoidance) return;
    dtCrowdAgent* ag = m_crowd->getEditableAgent(a->m_crowdIndex);
    if (!ag || !ag->active) return;
    const int n = ag->nneis;
    ag->params.obstacleAvoidanceType = static_cast<unsigned char>(n);
    float range = FullQueryRange(a->m_sentRadius);
    if (n >= kSteerNeighbours)
        range = std::clamp(std::sqrt(ag->neis[kSteerNeighbours - 1].dist) + kNeighbourMargin,
                           kLeastQueryRange, range);
    ag->params.collisionQueryRange = range;
}

void NavCrowd::Request(NavAgent* a) {
    a->m_requestPending = false;
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusSucceed(m_mesh->query()->findNearestPoly(&a->m_destination.x, &kPlacementExtents.x,
                                                         &m_mesh->filter(), &ref, nearest)) &&
        ref) {
        if (m_crowd->requestMoveTarget(a->m_crowdIndex, ref, nearest)) return;
    }
    if (++a->m_failures < kMaxRequestFailures) {
        a->m_requestPending = true;
        return;
    }
    // A destination nowhere near the floor: the figure stays put and counts as arrived, so it
    // is never stuck waiting for it.
    a->m_unreachable = true;
    m_crowd->resetMoveTarget(a->m_crowdIndex);
    const Vec3& d = a->m_destination;
    Log::Write("NavAgent " + a->gameObject()->name() + ": destination (" + std::to_string(d.x) + ", " +
               std::to_string(d.y) + ", " + std::to_string(d.z) +
               ") is not near any walkable floor; stays where it is");
}

void NavCrowd::ReadBack(NavAgent* a, float dt) {
    const dtCrowdAgent* ag = m_crowd->getAgent(a->m_crowdIndex);
    if (!ag || !ag->active) return;
    Vec3 pos = V(ag->npos);
    a->transform()->SetPosition(pos);
    a->m_lastWritten = a->transform()->position();
    a->m_written = true;
    a->m_velocity = V(ag->vel);
    if (a->updateRotation) a->FaceTowards(a->m_velocity, dt);

    if (!a->m_hasDestination || a->m_unreachable) {
        a->m_remaining = 0;
        return;
    }
    switch (ag->targetState) {
        case DT_CROWDAGENT_TARGET_VALID: {
            a->m_failures = 0;
            float d = 0;
            Vec3 p = pos;
            for (int i = 0; i < ag->ncorners; ++i) {
                Vec3 c = V(&ag->cornerVerts[i * 3]);
                d += Flat(p, c);
                p = c;
            }
            if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
                d += Flat(p, V(ag->corridor.getTarget()));
            a->m_remaining = d;
            break;
        }
        case DT_CROWDAGENT_TARGET_FAILED:
            a->m_requestPending = true;
            ++a->m_failures;
            [[fallthrough]];
        default:
            a->m_remaining = Flat(pos, a->m_destination);
            break;
    }
}

void NavCrowd::ResetTarget(NavAgent* a) {
    if (m_crowd && a->m_crowdIndex >= 0) m_crowd->resetMoveTarget(a->m_crowdIndex);
}

bool NavCrowd::IsPathPending(const NavAgent* a) const {
    if (!m_crowd || a->m_crowdIndex < 0) return false;
    const dtCrowdAgent* ag = m_crowd->getAgent(a->m_crowdIndex);
    if (!ag || !ag->active) return false;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH ||
           ag->targetState == DT_CROWDAGENT_TARGET_FAILED;
}

void NavCrowd::Step(float dt) {
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    // Copy: a figure's hooks never run from here, but stay safe if one is removed meanwhile.
    std::vector<NavAgent*> agents;
    agents.reserve(m_agents.size());
    for (auto& [id, a] : m_agents) agents.push_back(a);

    std::vector<NavAgent*> walking;
    walking.reserve(agents.size());
    for (NavAgent* a : agents) {
        if (a->isStopped) {
            if (a->m_crowdIndex >= 0) Unplace(a);
            a->m_velocity = Vec3(0);
            a->m_remaining = a->m_hasDestination && !a->m_unreachable
                                 ? Flat(a->transform()->position(), a->m_destination)
                                 : 0.0f;
            continue;
        }
        if (a->m_crowdIndex >= 0 && a->m_written) {
            // Someone else put the figure somewhere: carry on from there.
            Vec3 now = a->transform()->position();
            if (glm::length(now - a->m_lastWritten) > 1e-4f) Unplace(a);
        }
        if (a->m_crowdIndex < 0 && !Place(a)) {
            a->StepFree(dt);
            continue;
        }
        walking.push_back(a);
    }
    if (!m_crowd) {
        // Placing grew the crowd and failed: everyone walks straight this frame.
        for (NavAgent* a : walking) a->StepFree(dt);
        return;
    }
    for (NavAgent* a : walking) {
        if (a->m_crowdIndex < 0 && !Place(a)) continue;  // growing the crowd cleared earlier placements
        SendParameters(a, false);
        Budget(a);
        if (a->m_requestPending) Request(a);
    }
    m_crowd->update(dt, nullptr);
    for (NavAgent* a : walking)
        if (a->m_crowdIndex >= 0) ReadBack(a, dt);
}

}  // namespace sakanova::engine
