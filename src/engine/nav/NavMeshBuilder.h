#pragma once
// Turns floor and obstacle shapes into a tiled Detour navmesh with Recast (see NavTileBuilder
// for how a tile is built). Every obstacle's footprint is blocked before the floor is eroded by
// the figures' radius, so an obstacle blocks the way however low it is and never becomes a
// walkable island on top.
#include <memory>
#include <string>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshSettings.h"

namespace sakanova::engine {

class NavMesh;
class Transform;

class NavMeshBuilder {
  public:
    // Builds `tilesNow` of the mesh's tiles at once and queues the rest (NavMesh::RebuildPending).
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavMeshSettings& settings,
                                          std::string* error, int tilesNow);
    // The shapes of the active NavSurface and NavObstacle components under `root` (itself included).
    static NavGeometry Gather(Transform* root);
};

}  // namespace sakanova::engine
