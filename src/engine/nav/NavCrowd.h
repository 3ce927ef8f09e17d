#pragma once
// The walking figures of a stage as one crowd: each frame it plans paths for new destinations,
// moves every agent that may move along its path (steering round the others and the walls)
// and writes the result back to the figures' transforms.
//
// Agents are stepped in creation order, so a run is the same every time for the same inputs.
// What a figure costs a frame stays about the same however full the floor gets: neighbours
// come from a grid that finds the nearest few at once, and a figure with more of them tries
// fewer velocities.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/nav/NavBlocker.h"

namespace sakanova::engine {

class NavAgent;
class NavMesh;
class NavNeighbourGrid;
class NavSteering;
struct NavCrowdFigure;

class NavCrowd {
  public:
    explicit NavCrowd(int capacity = 128);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // The navmesh walked on (not owned). Every agent is placed anew at its next step and walks
    // on to its destination over the new mesh; nullptr lets agents walk in straight lines.
    // When tiles of the mesh are rebuilt, only the figures whose polygons were in them are
    // put back on the floor where they stand and plan their way again.
    void SetMesh(NavMesh* mesh);
    NavMesh* mesh() const { return m_mesh; }

    // While held (the floor is still being built) nobody walks: every figure stays where it is
    // put, its destination kept and its path pending until the crowd is let go.
    void Hold(bool hold) { m_held = hold; }
    bool held() const { return m_held; }

    // An agent already walking with a crowd stays with it.
    void Add(NavAgent* agent);
    void Remove(NavAgent* agent);
    void RemoveAll();
    bool Contains(const NavAgent* agent) const;
    size_t AgentCount() const { return m_agents.size(); }
    // Agents currently walking on the navmesh.
    int PlacedCount() const { return m_placed; }
    // Walking figures it has room for; doubles (and says so in the log) when more walk.
    int capacity() const { return m_capacity; }

    // Moves everyone by `dt` seconds.
    void Step(float dt);

    // The places of the seated figures (agents that may not move and block while stopped) whose
    // circles come within `range` of `at` on the floor plane and whose feet are within their
    // height of its, in creation order: the boss's mover keeps out of them as the walkers do.
    void BlockersNear(const Vec3& at, float range, std::vector<NavBlocker>& out) const;

  private:
    friend class NavAgent;
    NavCrowdFigure& FigureOf(const NavAgent* a) const;
    void ResetTarget(NavAgent* a);
    void UnplaceAll();
    // After tiles were rebuilt: figures standing on one are put on its new polygons, and those
    // whose path or nearby walls crossed one look again.
    void CheckRebuiltTiles();
    void Unplace(NavAgent* a);
    bool Place(NavAgent* a);
    // This frame's parameters from the agent's fields.
    void Configure(NavAgent* a);
    void Request(NavAgent* a);
    // Shortens the path of the figure that has waited longest for it (one a frame).
    void ShortenOnePath(const std::vector<NavCrowdFigure*>& walking, float dt);
    // `still`: figures that do not move this frame but that the walking ones steer round.
    void Move(const std::vector<NavCrowdFigure*>& walking, const std::vector<NavCrowdFigure*>& still,
              float dt);
    void ReadBack(NavAgent* a, float dt);
    // Stands still where it is and keeps others out of its place.
    bool Blocks(const NavAgent* a) const;

    NavMesh* m_mesh = nullptr;
    uint64_t m_meshRevision = 0;
    bool m_held = false;
    int m_capacity;
    int m_placed = 0;
    std::vector<std::unique_ptr<NavCrowdFigure>> m_slots;
    std::vector<int> m_freeSlots;
    std::vector<std::unique_ptr<NavCrowdFigure>> m_still;  // reused each frame for the seated
    std::unique_ptr<NavSteering> m_steering;
    std::unique_ptr<NavNeighbourGrid> m_grid;
    std::map<uint64_t, NavAgent*> m_agents;  // by component id: creation order
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace sakanova::engine
