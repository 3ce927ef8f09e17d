#pragma once
// Finds each walking figure's nearest others. The figures are sorted into square cells once a
// frame; a search looks at rings of cells outwards from the figure's own and stops as soon as
// no farther cell can hold anyone nearer than the ones it has. On a packed floor that is the
// first ring or two, on an empty one a few empty cells, so what a search costs hardly depends
// on how full the floor is.
#include <vector>

#include "engine/nav/NavCrowdFigure.h"

namespace sakanova::engine {

class NavNeighbourGrid {
  public:
    explicit NavNeighbourGrid(float cellSize = 1.0f);

    void Build(const std::vector<NavCrowdFigure*>& figures);
    // Up to `most` of the others within `range` of `self` (flat distance; the two must also
    // overlap in height), nearest first. Returns how many.
    int Nearest(const NavCrowdFigure& self, float range, NavCrowdNeighbour* out, int most) const;

  private:
    int CellOf(float v, float origin, int cells) const;

    float m_baseCell;
    float m_cell;  // this frame's: coarser when the figures are spread very wide
    float m_minX = 0, m_minZ = 0;
    int m_cols = 0, m_rows = 0;
    std::vector<int> m_start;  // per cell, where its figures begin in m_items; one more at the end
    // The figures by cell, with what a search compares copied next to each other: reading
    // each figure's own state instead missed the cache for almost every one on a packed floor.
    struct Item {
        float x, y, z, halfHeight;
        const NavCrowdFigure* figure;
    };
    std::vector<Item> m_items;
    std::vector<int> m_cellOf, m_fill;  // scratch for the sort
};

}  // namespace sakanova::engine
