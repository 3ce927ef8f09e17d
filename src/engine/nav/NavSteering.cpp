#include "engine/nav/NavSteering.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourObstacleAvoidance.h>

#include <algorithm>

namespace sakanova::engine {

namespace {
constexpr int kMaxWalls = 8;
constexpr int kOverlapRounds = 4;
constexpr float kOverlapResolve = 0.7f;  // of half the overlap per round: settles without bouncing
}  // namespace

NavSteering::NavSteering() {
    m_query = dtAllocObstacleAvoidanceQuery();
    if (m_query && !m_query->init(NavCrowdFigure::kMaxNeighbours, kMaxWalls)) {
        dtFreeObstacleAvoidanceQuery(m_query);
        m_query = nullptr;
    }
    // Up to two neighbours a figure tries 22 velocities (five directions on two rings, refined
    // twice); with three or four, 16 (one ring of seven, refined); with five or six it can
    // hardly move anyway and tries 6 (one ring of five). Only odd direction counts: the sampler
    // leaves one sample of an even count unset, and that stray value would make the walk
    // differ from build to build.
    for (int n = 0; n <= NavCrowdFigure::kMaxNeighbours; ++n) {
        dtObstacleAvoidanceParams p{};
        p.velBias = 0.5f;
        p.weightDesVel = 2.0f;
        p.weightCurVel = 0.75f;
        p.weightSide = 0.75f;
        p.weightToi = 2.5f;
        p.horizTime = 2.5f;
        p.gridSize = 33;
        p.adaptiveDepth = n >= 5 ? 1 : 2;
        p.adaptiveRings = n <= 2 ? 2 : 1;
        p.adaptiveDivs = static_cast<unsigned char>(n == 3 || n == 4 ? 7 : 5);
        m_budgets.push_back(p);
    }
}

NavSteering::~NavSteering() {
    dtFreeObstacleAvoidanceQuery(m_query);
}

void NavSteering::Steer(NavCrowdFigure& f) {
    dtVset(f.dvel, 0, 0, 0);
    f.desiredSpeed = 0;
    if (f.target == NavTarget::None || f.cornerCount == 0) return;
    // Towards the next corner, bent towards the one after so the turn starts early.
    const float* p0 = &f.cornerVerts[0];
    const float* p1 = &f.cornerVerts[std::min(1, f.cornerCount - 1) * 3];
    float dir0[3], dir1[3];
    dtVsub(dir0, p0, f.npos);
    dtVsub(dir1, p1, f.npos);
    dir0[1] = dir1[1] = 0;
    const float len0 = dtVlen(dir0), len1 = dtVlen(dir1);
    if (len1 > 0.001f) dtVscale(dir1, dir1, 1.0f / len1);
    float dir[3] = {dir0[0] - dir1[0] * len0 * 0.5f, 0, dir0[2] - dir1[2] * len0 * 0.5f};
    dtVnormalize(dir);
    // Slowing down over the last two radii.
    const float slowDown = f.radius * 2;
    float toGoal = slowDown;
    if (f.cornerFlags[f.cornerCount - 1] & DT_STRAIGHTPATH_END)
        toGoal = std::min(dtVdist2D(f.npos, &f.cornerVerts[(f.cornerCount - 1) * 3]), slowDown);
    f.desiredSpeed = f.maxSpeed;
    const float scale = slowDown > 0 ? toGoal / slowDown : 1.0f;
    dtVscale(f.dvel, dir, f.desiredSpeed * scale);
}

void NavSteering::Avoid(NavCrowdFigure& f) {
    if (!f.avoid || !m_query) {
        dtVcopy(f.nvel, f.dvel);
        return;
    }
    m_query->reset();
    for (int j = 0; j < f.neighbourCount; ++j) {
        const NavCrowdFigure* nb = f.neighbours[j].figure;
        m_query->addCircle(nb->npos, nb->radius, nb->vel, nb->dvel);
    }
    for (int j = 0; j < f.boundary.getSegmentCount(); ++j) {
        const float* s = f.boundary.getSegment(j);
        if (dtTriArea2D(f.npos, s, s + 3) < 0.0f) continue;  // a wall seen from behind
        m_query->addSegment(s, s + 3);
    }
    const int budget = std::clamp(f.neighbourCount, 0, static_cast<int>(m_budgets.size()) - 1);
    m_query->sampleVelocityAdaptive(f.npos, f.radius, f.desiredSpeed, f.vel, f.dvel, f.nvel,
                                    &m_budgets[budget]);
}

void NavSteering::Integrate(NavCrowdFigure& f, float dt) {
    const float maxDelta = f.maxAcceleration * dt;
    float dv[3];
    dtVsub(dv, f.nvel, f.vel);
    const float ds = dtVlen(dv);
    if (ds > maxDelta) dtVscale(dv, dv, maxDelta / ds);
    dtVadd(f.vel, f.vel, dv);
    if (dtVlen(f.vel) > 0.0001f)
        dtVmad(f.npos, f.npos, f.vel, dt);
    else
        dtVset(f.vel, 0, 0, 0);
}

void NavSteering::SeparateOverlaps(const std::vector<NavCrowdFigure*>& figures) {
    for (int round = 0; round < kOverlapRounds; ++round) {
        for (NavCrowdFigure* f : figures) {
            dtVset(f->disp, 0, 0, 0);
            float weight = 0;
            for (int j = 0; j < f->neighbourCount; ++j) {
                const NavCrowdFigure* nb = f->neighbours[j].figure;
                float diff[3];
                dtVsub(diff, f->npos, nb->npos);
                diff[1] = 0;
                float dist = dtVlenSqr(diff);
                const float reach = f->radius + nb->radius;
                if (dist > reach * reach) continue;
                dist = dtMathSqrtf(dist);
                float push;
                if (dist < 0.0001f) {
                    // On top of each other: step aside at right angles to the way each wants
                    // to go, the two to opposite sides.
                    if (f->order > nb->order)
                        dtVset(diff, -f->dvel[2], 0, f->dvel[0]);
                    else
                        dtVset(diff, f->dvel[2], 0, -f->dvel[0]);
                    push = 0.01f;
                } else {
                    push = (1.0f / dist) * ((reach - dist) * 0.5f) * kOverlapResolve;
                }
                dtVmad(f->disp, f->disp, diff, push);
                weight += 1.0f;
            }
            if (weight > 0.0001f) dtVscale(f->disp, f->disp, 1.0f / weight);
        }
        for (NavCrowdFigure* f : figures) dtVadd(f->npos, f->npos, f->disp);
    }
}

}  // namespace sakanova::engine
