#pragma once
// How the walkable floor is voxelised. The defaults suit a restaurant of about 30 × 20 units
// walked by figures 1.8 tall with shoulders 0.35 from their centre.
namespace sakanova::engine {

struct NavMeshSettings {
    float cellSize = 0.1f;      // horizontal voxel side; obstacles are blocked to within one cell
    float cellHeight = 0.1f;    // vertical voxel side; floor heights come out within one cell
    float agentRadius = 0.35f;  // figures keep this far from walls and obstacles
    float agentHeight = 1.8f;   // anything lower than this above the floor blocks the way
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    float regionMinSize = 4.0f;   // walkable specks smaller than this many cells across are dropped
    float regionMergeSize = 20.0f;
    float edgeMaxLength = 12.0f;        // world units
    float edgeMaxError = 1.3f;          // cells
    float detailSampleDistance = 6.0f;  // cells
    float detailSampleMaxError = 1.0f;  // cell heights
    // Cells along a side of a navmesh tile: an area that opens rebuilds the tiles it touches,
    // each with a border of the figures' radius and three cells round it.
    int tileSize = 32;

    bool operator==(const NavMeshSettings&) const = default;
};

}  // namespace sakanova::engine
