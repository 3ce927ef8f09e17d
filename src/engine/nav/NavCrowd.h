#pragma once
// The walking figures of a stage as one Detour crowd: each frame it hands new destinations and
// speeds to Detour, moves every agent that may move along its path (steering round the others)
// and writes the result back to the figures' transforms.
//
// Agents are stepped in creation order, so a run is the same every time for the same inputs.
// The crowd grows when more figures walk than it has room for.
#include <cstdint>
#include <map>
#include <memory>

class dtCrowd;

namespace sakanova::engine {

class NavAgent;
class NavMesh;

class NavCrowd {
  public:
    explicit NavCrowd(int capacity = 128);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // The navmesh walked on (not owned). Every agent is placed anew at its next step and walks
    // on to its destination over the new mesh; nullptr lets agents walk in straight lines.
    void SetMesh(NavMesh* mesh);
    NavMesh* mesh() const { return m_mesh; }

    // An agent already walking with a crowd stays with it.
    void Add(NavAgent* agent);
    void Remove(NavAgent* agent);
    void RemoveAll();
    bool Contains(const NavAgent* agent) const;
    size_t AgentCount() const { return m_agents.size(); }
    // Agents currently walking on the navmesh.
    int PlacedCount() const;
    int capacity() const { return m_capacity; }

    // Moves everyone by `dt` seconds.
    void Step(float dt);

  private:
    friend class NavAgent;
    void ResetTarget(NavAgent* a);
    bool IsPathPending(const NavAgent* a) const;
    void Unplace(NavAgent* a);
    void CreateCrowd();
    bool Place(NavAgent* a);
    void SendParameters(NavAgent* a, bool force);
    // This frame's steering budget from last frame's neighbours.
    void Budget(NavAgent* a);
    void Request(NavAgent* a);
    void ReadBack(NavAgent* a, float dt);

    NavMesh* m_mesh = nullptr;
    dtCrowd* m_crowd = nullptr;
    int m_capacity;
    float m_maxRadius = 0.6f;
    std::map<uint64_t, NavAgent*> m_agents;  // by component id: creation order
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace sakanova::engine
