#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavCrowdFigure.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavNeighbourGrid.h"
#include "engine/nav/NavSteering.h"
#include "engine/scene/GameObject.h"

namespace sakanova::engine {

namespace {

constexpr int kMaxRequestFailures = 3;
constexpr float kMaxRadius = 0.6f;
// Avoidance keeps a figure a radius away from the navmesh's edge, which is already a radius
// from the walls: close to its destination it walks straight, or it could never reach a point
// on the edge (a chair, a work place).
constexpr float kStraightApproach = 1.0f;
// How far a figure looks for others to steer round and for walls.
float QueryRange(float radius) {
    return std::max(radius * 8.0f, 1.0f);
}
constexpr int kSteerNeighbours = 4;
constexpr float kNeighbourMargin = 0.2f;
constexpr float kLeastQueryRange = 0.8f;
// A path is shortened round detours it no longer needs (another figure it once went round,
// say) at most this often, one figure a frame.
constexpr float kShortenEvery = 0.5f;
// The walls round a figure are looked up again once it has walked this part of its range.
constexpr float kWallsRefresh = 0.25f;
// How far from the floor a figure or destination may be and still be put on it.
const Vec3 kPlacementExtents(4, 4, 4);

float Flat(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}
Vec3 V(const float* p) {
    return Vec3(p[0], p[1], p[2]);
}

}  // namespace

NavCrowd::NavCrowd(int capacity)
    : m_capacity(std::max(capacity, 1)),
      m_steering(std::make_unique<NavSteering>()),
      m_grid(std::make_unique<NavNeighbourGrid>()) {}

// Agents may be gone already at teardown; they check m_alive before touching the crowd.
NavCrowd::~NavCrowd() = default;

NavCrowdFigure& NavCrowd::FigureOf(const NavAgent* a) const {
    return *m_slots[static_cast<size_t>(a->m_crowdIndex)];
}

void NavCrowd::SetMesh(NavMesh* mesh) {
    UnplaceAll();
    m_mesh = mesh;
    m_meshRevision = mesh ? mesh->revision() : 0;
}

void NavCrowd::CheckRebuiltTiles() {
    m_meshRevision = m_mesh->revision();
    dtNavMeshQuery* query = m_mesh->query();
    const dtQueryFilter* filter = &m_mesh->filter();
    for (auto& [id, a] : m_agents) {
        if (a->m_crowdIndex < 0) continue;
        NavCrowdFigure& f = FigureOf(a);
        const bool replan = a->m_hasDestination && !a->m_unreachable && f.target == NavTarget::Valid;
        if (!query->isValidPolyRef(f.corridor.getFirstPoly(), filter)) {
            // Its tile was rebuilt under it: it stays where it stands (or steps to the nearest
            // floor when furniture now stands there), with its speed, and plans its way again.
            dtPolyRef ref = 0;
            float on[3];
            if (dtStatusFailed(query->findNearestPoly(f.npos, &kPlacementExtents.x, filter, &ref, on)) ||
                !ref) {
                Unplace(a);
                continue;
            }
            f.corridor.reset(ref, on);
            dtVcopy(f.npos, on);
            f.target = NavTarget::None;
            f.cornerCount = 0;
            if (replan) a->m_requestPending = true;
        } else if (replan && !f.corridor.isValid(f.corridor.getPathCount(), query, filter)) {
            a->m_requestPending = true;
        }
        if (!f.boundary.isValid(query, filter)) f.boundary.reset();
    }
}

void NavCrowd::UnplaceAll() {
    for (auto& [id, a] : m_agents) {
        Unplace(a);
        if (a->m_hasDestination && !a->m_unreachable) a->m_requestPending = true;
    }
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

bool NavCrowd::Place(NavAgent* a) {
    if (!m_mesh) return false;
    const Vec3 pos = a->transform()->position();
    dtPolyRef ref = 0;
    float on[3];
    if (dtStatusFailed(
            m_mesh->query()->findNearestPoly(&pos.x, &kPlacementExtents.x, &m_mesh->filter(), &ref, on)) ||
        !ref)
        return false;
    if (m_placed == m_capacity) {
        m_capacity *= 2;
        Log::Write("NavCrowd: more than " + std::to_string(m_capacity / 2) +
                   " walking figures, room made for " + std::to_string(m_capacity));
    }
    int slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = static_cast<int>(m_slots.size());
        m_slots.push_back(std::make_unique<NavCrowdFigure>());
    }
    NavCrowdFigure& f = *m_slots[static_cast<size_t>(slot)];
    f.corridor.reset(ref, on);
    f.boundary.reset();
    f.target = NavTarget::None;
    dtVcopy(f.npos, on);
    dtVset(f.vel, 0, 0, 0);
    dtVset(f.dvel, 0, 0, 0);
    dtVset(f.nvel, 0, 0, 0);
    dtVset(f.disp, 0, 0, 0);
    f.desiredSpeed = 0;
    f.topologyTime = 0;
    f.neighbourCount = 0;
    f.cornerCount = 0;
    a->m_crowdIndex = slot;
    ++m_placed;
    if (a->m_hasDestination && !a->m_unreachable) a->m_requestPending = true;
    return true;
}

void NavCrowd::Unplace(NavAgent* a) {
    if (a->m_crowdIndex >= 0) {
        m_freeSlots.push_back(a->m_crowdIndex);
        --m_placed;
    }
    a->m_crowdIndex = -1;
    a->m_written = false;
    a->m_velocity = Vec3(0);
}

void NavCrowd::Configure(NavAgent* a) {
    NavCrowdFigure& f = FigureOf(a);
    f.radius = std::clamp(a->radius, 0.0f, kMaxRadius);
    f.height = std::max(a->height, 0.1f);
    f.maxSpeed = std::max(a->speed, 0.0f);
    f.maxAcceleration = std::max(a->acceleration, 0.0f);
    f.pathOptimizationRange = std::max(f.radius * 30.0f, 1.0f);
    f.queryRange = QueryRange(f.radius);
    // Close to its goal a figure sees nobody, so nobody pushes it (the others still make way):
    // figures heading for one point (a line's head, the door out) would otherwise push each
    // other off it for ever, none of them ever arriving.
    const bool nearGoal = a->m_hasDestination && !a->m_requestPending && a->m_remaining < kStraightApproach;
    f.avoid = a->avoidance && !nearGoal;
}

void NavCrowd::Request(NavAgent* a) {
    a->m_requestPending = false;
    NavCrowdFigure& f = FigureOf(a);
    dtNavMeshQuery* query = m_mesh->query();
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusSucceed(query->findNearestPoly(&a->m_destination.x, &kPlacementExtents.x, &m_mesh->filter(),
                                               &ref, nearest)) &&
        ref) {
        dtPolyRef path[NavCrowdFigure::kMaxPath];
        int count = 0;
        dtStatus s = query->findPath(f.corridor.getFirstPoly(), ref, f.npos, nearest, &m_mesh->filter(), path,
                                     &count, NavCrowdFigure::kMaxPath);
        if (dtStatusSucceed(s) && count > 0) {
            // Not reachable (an island, say): the walk ends at the closest point it can reach.
            float target[3];
            dtVcopy(target, nearest);
            if (path[count - 1] != ref) query->closestPointOnPoly(path[count - 1], nearest, target, nullptr);
            f.corridor.setCorridor(target, path, count);
            f.target = NavTarget::Valid;
            f.topologyTime = 0;
            a->m_failures = 0;
            return;
        }
    }
    if (++a->m_failures < kMaxRequestFailures) {
        a->m_requestPending = true;
        return;
    }
    // A destination nowhere near the floor: the figure stays put and counts as arrived, so it
    // is never stuck waiting for it.
    a->m_unreachable = true;
    ResetTarget(a);
    const Vec3& d = a->m_destination;
    Log::Write("NavAgent " + a->gameObject()->name() + ": destination (" + std::to_string(d.x) + ", " +
               std::to_string(d.y) + ", " + std::to_string(d.z) +
               ") is not near any walkable floor; stays where it is");
}

void NavCrowd::ResetTarget(NavAgent* a) {
    if (a->m_crowdIndex < 0) return;
    NavCrowdFigure& f = FigureOf(a);
    f.target = NavTarget::None;
    f.corridor.reset(f.corridor.getFirstPoly(), f.npos);
    f.cornerCount = 0;
    dtVset(f.dvel, 0, 0, 0);
}

void NavCrowd::ShortenOnePath(const std::vector<NavCrowdFigure*>& walking, float dt) {
    NavCrowdFigure* longest = nullptr;
    for (NavCrowdFigure* f : walking) {
        if (f->target == NavTarget::None) continue;
        f->topologyTime += dt;
        if (f->topologyTime >= kShortenEvery && (!longest || f->topologyTime > longest->topologyTime))
            longest = f;
    }
    if (!longest) return;
    longest->corridor.optimizePathTopology(m_mesh->query(), &m_mesh->filter());
    longest->topologyTime = 0;
}

void NavCrowd::Move(const std::vector<NavCrowdFigure*>& walking, const std::vector<NavCrowdFigure*>& still,
                    float dt) {
    dtNavMeshQuery* query = m_mesh->query();
    const dtQueryFilter* filter = &m_mesh->filter();
    for (size_t i = 0; i < walking.size(); ++i) walking[i]->order = static_cast<int>(i);
    ShortenOnePath(walking, dt);

    // Who and what is close by.
    if (still.empty()) {
        m_grid->Build(walking);
    } else {
        std::vector<NavCrowdFigure*> everyone(walking);
        everyone.insert(everyone.end(), still.begin(), still.end());
        m_grid->Build(everyone);
    }
    for (NavCrowdFigure* f : walking) {
        if (!f->avoid) {
            f->neighbourCount = 0;
            continue;
        }
        // A figure that had a few others close by looks only a little past the farthest of
        // those (they move a few centimetres a frame): the nearest few are the ones it can bump
        // into, and the farther ones and walls would only cost steering samples.
        float range = f->queryRange;
        if (f->neighbourCount >= kSteerNeighbours)
            range = std::clamp(std::sqrt(f->neighbours[kSteerNeighbours - 1].distSqr) + kNeighbourMargin,
                               kLeastQueryRange, range);
        const float refresh = range * kWallsRefresh;
        if (dtVdist2DSqr(f->npos, f->boundary.getCenter()) > refresh * refresh)
            f->boundary.update(f->corridor.getFirstPoly(), f->npos, range, query, filter);
        f->neighbourCount = m_grid->Nearest(*f, range, f->neighbours, NavCrowdFigure::kMaxNeighbours);
    }
    // The next corners of each path, cutting across to the one after when it is in sight.
    for (NavCrowdFigure* f : walking) {
        f->cornerCount = 0;
        if (f->target == NavTarget::None) continue;
        f->cornerCount = f->corridor.findCorners(f->cornerVerts, f->cornerFlags, f->cornerPolys,
                                                 NavCrowdFigure::kMaxCorners, query, filter);
        if (f->cornerCount > 0) {
            const float* next = &f->cornerVerts[std::min(1, f->cornerCount - 1) * 3];
            f->corridor.optimizePathVisibility(next, f->pathOptimizationRange, query, filter);
        }
    }
    for (NavCrowdFigure* f : walking) NavSteering::Steer(*f);
    for (NavCrowdFigure* f : walking) m_steering->Avoid(*f);
    for (NavCrowdFigure* f : walking) NavSteering::Integrate(*f, dt);
    NavSteering::SeparateOverlaps(walking);
    // Back onto the floor: a push or a step into a wall slides along it.
    for (NavCrowdFigure* f : walking) {
        f->corridor.movePosition(f->npos, query, filter);
        dtVcopy(f->npos, f->corridor.getPos());
        if (f->target == NavTarget::None) f->corridor.reset(f->corridor.getFirstPoly(), f->npos);
    }
}

void NavCrowd::ReadBack(NavAgent* a, float dt) {
    const NavCrowdFigure& f = FigureOf(a);
    const Vec3 pos = V(f.npos);
    a->transform()->SetPosition(pos);
    a->m_lastWritten = a->transform()->position();
    a->m_written = true;
    a->m_velocity = V(f.vel);
    if (a->updateRotation) a->FaceTowards(a->m_velocity, dt);

    if (!a->m_hasDestination || a->m_unreachable) {
        a->m_remaining = 0;
        return;
    }
    if (f.target != NavTarget::Valid) {
        a->m_remaining = Flat(pos, a->m_destination);
        return;
    }
    float d = 0;
    Vec3 p = pos;
    for (int i = 0; i < f.cornerCount; ++i) {
        Vec3 c = V(&f.cornerVerts[i * 3]);
        d += Flat(p, c);
        p = c;
    }
    if (f.cornerCount == 0 || !(f.cornerFlags[f.cornerCount - 1] & DT_STRAIGHTPATH_END))
        d += Flat(p, V(f.corridor.getTarget()));
    a->m_remaining = d;
}

bool NavCrowd::Blocks(const NavAgent* a) const {
    return (a->isStopped || m_held) && a->blocksWhileStopped && a->avoidance;
}

void NavCrowd::BlockersNear(const Vec3& at, float range, std::vector<NavBlocker>& out) const {
    out.clear();
    for (const auto& [id, a] : m_agents) {
        if (!Blocks(a)) continue;
        const Vec3 p = a->transform()->position();
        const float radius = std::clamp(a->radius, 0.0f, kMaxRadius);
        const float reach = std::max(range, 0.0f) + radius;
        const float dx = p.x - at.x, dz = p.z - at.z;
        if (dx * dx + dz * dz > reach * reach || std::abs(p.y - at.y) > a->height) continue;
        out.push_back({p, radius});
    }
}

void NavCrowd::Step(float dt) {
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    if (m_mesh && m_mesh->revision() != m_meshRevision) CheckRebuiltTiles();
    // Copy: a figure's hooks never run from here, but stay safe if one is removed meanwhile.
    std::vector<NavAgent*> agents;
    agents.reserve(m_agents.size());
    for (auto& [id, a] : m_agents) agents.push_back(a);

    std::vector<NavAgent*> walking;
    walking.reserve(agents.size());
    std::vector<NavCrowdFigure*> still;
    for (NavAgent* a : agents) {
        if (a->isStopped || m_held) {
            if (a->m_crowdIndex >= 0) Unplace(a);
            if (Blocks(a)) {
                // Where it sits is taken: the walkers see a figure that stands still there.
                if (still.size() == m_still.size()) m_still.push_back(std::make_unique<NavCrowdFigure>());
                NavCrowdFigure& f = *m_still[still.size()];
                const Vec3 p = a->transform()->position();
                f.npos[0] = p.x, f.npos[1] = p.y, f.npos[2] = p.z;
                dtVset(f.vel, 0, 0, 0);
                dtVset(f.dvel, 0, 0, 0);
                f.radius = std::clamp(a->radius, 0.0f, kMaxRadius);
                f.height = a->height;
                f.order = static_cast<int>(agents.size() + still.size());
                f.neighbourCount = 0;
                still.push_back(&f);
            }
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
    std::vector<NavCrowdFigure*> figures;
    figures.reserve(walking.size());
    for (NavAgent* a : walking) {
        Configure(a);
        if (a->m_requestPending) Request(a);
        figures.push_back(&FigureOf(a));
    }
    if (!figures.empty()) Move(figures, still, dt);
    for (NavAgent* a : walking) ReadBack(a, dt);
}

}  // namespace sakanova::engine
