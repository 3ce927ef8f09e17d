#pragma once
// How walking figures move each frame, given their corridors and neighbours: each wants to
// walk along its path (rounding the next corner smoothly, slowing down at the end), picks the
// velocity closest to that which bumps into nobody and no wall, gains speed no faster than it
// can, and overlapping figures are then pushed apart.
//
// The velocity search costs its samples times the neighbours and walls it checks them
// against, so the samples come from a budget by neighbour count: a figure in a crowd tries
// fewer velocities and costs about what a figure on an empty floor costs.
#include <vector>

#include "engine/nav/NavCrowdFigure.h"

class dtObstacleAvoidanceQuery;
struct dtObstacleAvoidanceParams;

namespace sakanova::engine {

class NavSteering {
  public:
    NavSteering();
    ~NavSteering();
    NavSteering(const NavSteering&) = delete;
    NavSteering& operator=(const NavSteering&) = delete;

    // The velocity the figure wants from its corners.
    static void Steer(NavCrowdFigure& f);
    // The velocity it takes: the wanted one, or the best one round its neighbours and walls.
    void Avoid(NavCrowdFigure& f);
    // Speeds up or slows down towards the chosen velocity within its acceleration, and moves.
    static void Integrate(NavCrowdFigure& f, float dt);
    // Pushes overlapping figures apart, a few rounds of half the overlap each.
    static void SeparateOverlaps(const std::vector<NavCrowdFigure*>& figures);

  private:
    dtObstacleAvoidanceQuery* m_query = nullptr;
    std::vector<dtObstacleAvoidanceParams> m_budgets;  // by neighbour count
};

}  // namespace sakanova::engine
