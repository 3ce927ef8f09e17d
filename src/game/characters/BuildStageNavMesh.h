#pragma once
// The walkable area of a restaurant: built from its floor (NavSurface) and everything figures
// walk round (NavObstacle) when the stage is spawned (a few tiles a frame behind the loading
// screen, nobody walking until it is whole), and again whenever an area opens (only the tiles
// the area covers). The navmesh lives on a NavWorld on the stage's root object, which also
// moves the crowd.
namespace sakanova {

class Stage;

// True when the navmesh was built; otherwise the reason is logged, an earlier navmesh stays,
// and figures walk in straight lines until one can be built.
bool BuildStageNavMesh(Stage* stage);
// The stage's first navmesh, built over the next frames; StageNavMeshLoading says until when.
bool BeginStageNavMesh(Stage* stage);
bool StageNavMeshLoading(const Stage* stage);

}  // namespace sakanova
