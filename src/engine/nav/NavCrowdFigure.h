#pragma once
// One walking figure as the crowd keeps it: where it stands on the navmesh, the corridor of
// polygons it follows to its target, the walls and the others close by, and the velocities it
// wants, gets and had. Parameters are refreshed from its NavAgent every frame.
#include <DetourLocalBoundary.h>
#include <DetourNavMesh.h>
#include <DetourPathCorridor.h>

namespace sakanova::engine {

struct NavCrowdFigure;

struct NavCrowdNeighbour {
    const NavCrowdFigure* figure = nullptr;
    float distSqr = 0;
};

enum class NavTarget { None, Valid };

struct NavCrowdFigure {
    static constexpr int kMaxNeighbours = 6;
    static constexpr int kMaxCorners = 4;
    static constexpr int kMaxPath = 256;  // polygons in a corridor

    NavCrowdFigure() { corridor.init(kMaxPath); }
    NavCrowdFigure(const NavCrowdFigure&) = delete;
    NavCrowdFigure& operator=(const NavCrowdFigure&) = delete;

    // Parameters.
    float radius = 0.3f;
    float height = 1.8f;
    float maxSpeed = 0;
    float maxAcceleration = 0;
    float queryRange = 1;  // how far it looks for others and walls
    float pathOptimizationRange = 1;
    bool avoid = true;  // steers round others (and is pushed by them)

    // State.
    int order = 0;  // place in this frame's walking list: settles ties the same way every run
    dtPathCorridor corridor;
    dtLocalBoundary boundary;
    NavTarget target = NavTarget::None;
    float npos[3] = {0, 0, 0};  // where it stands
    float vel[3] = {0, 0, 0};   // this frame's velocity
    float dvel[3] = {0, 0, 0};  // the velocity it wants: along its path, slowing at the end
    float nvel[3] = {0, 0, 0};  // the velocity it chose, round the others
    float disp[3] = {0, 0, 0};  // this round's push out of overlaps
    float desiredSpeed = 0;
    float topologyTime = 0;  // since its path was last shortened round a detour
    NavCrowdNeighbour neighbours[kMaxNeighbours];
    int neighbourCount = 0;
    float cornerVerts[kMaxCorners * 3] = {};
    unsigned char cornerFlags[kMaxCorners] = {};
    dtPolyRef cornerPolys[kMaxCorners] = {};
    int cornerCount = 0;
};

}  // namespace sakanova::engine
