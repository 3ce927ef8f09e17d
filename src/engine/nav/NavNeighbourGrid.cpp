/*
 * Sorts the figures into a flat grid of square cells and answers nearest-neighbour searches from
 * it. Build copies positions and keeps plain pointers, so it has to run again once figures move or
 * go, and before the searches that rely on it. Nearest then reads that grid without changing it
 * and fills the caller's array.
 */
#include "engine/nav/NavNeighbourGrid.h"

#include <algorithm>
#include <cmath>

namespace sakanova::engine {

namespace {
// A floor spread far wider than a restaurant gets coarser cells rather than a huge grid.
constexpr long kMostCells = 1 << 16;
}  // namespace

// The lower limit keeps a zero or negative size from becoming a divisor in CellOf and Build.
NavNeighbourGrid::NavNeighbourGrid(float cellSize)
    : m_baseCell(std::max(cellSize, 0.05f)), m_cell(m_baseCell) {}

// With origin 2, cells of 1 and 5 cells, 4.7 falls in cell 2 and 9 is clamped to cell 4, so a
// searcher outside the grid starts from its border.
int NavNeighbourGrid::CellOf(float v, float origin, int cells) const {
    int c = static_cast<int>((v - origin) / m_cell);
    return std::clamp(c, 0, cells - 1);
}

void NavNeighbourGrid::Build(const std::vector<NavCrowdFigure*>& figures) {
    m_items.clear();
    m_cols = m_rows = 0;
    if (figures.empty()) return;
    float maxX = figures[0]->npos[0], maxZ = figures[0]->npos[2];
    m_minX = maxX;
    m_minZ = maxZ;
    for (const NavCrowdFigure* f : figures) {
        m_minX = std::min(m_minX, f->npos[0]);
        m_minZ = std::min(m_minZ, f->npos[2]);
        maxX = std::max(maxX, f->npos[0]);
        maxZ = std::max(maxZ, f->npos[2]);
    }
    // Doubles the cells until the grid fits: a spread of 400 by 400 at cells of 1 needs 401 × 401
    // = 160801, too many, and at 2 it needs 201 × 201 = 40401. Starting from m_baseCell makes the
    // cells fine again once the figures gather.
    for (m_cell = m_baseCell;; m_cell *= 2) {
        m_cols = static_cast<int>((maxX - m_minX) / m_cell) + 1;
        m_rows = static_cast<int>((maxZ - m_minZ) / m_cell) + 1;
        if (static_cast<long>(m_cols) * m_rows <= kMostCells) break;
    }

    // Counting sort by cell, keeping the figures' order within a cell.
    m_start.assign(static_cast<size_t>(m_cols) * m_rows + 1, 0);
    m_cellOf.resize(figures.size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const float* p = figures[i]->npos;
        int c = CellOf(p[2], m_minZ, m_rows) * m_cols + CellOf(p[0], m_minX, m_cols);
        m_cellOf[i] = c;
        // Counted one slot late, so the running sum gives each cell's start: counts of 2, 0 and 3
        // become 0, 2, 2, 5.
        ++m_start[c + 1];
    }
    for (size_t c = 1; c < m_start.size(); ++c) m_start[c] += m_start[c - 1];
    // A second copy to advance while placing items; m_start must stay intact for the searches.
    m_fill.assign(m_start.begin(), m_start.end() - 1);
    m_items.resize(figures.size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const NavCrowdFigure* f = figures[i];
        m_items[m_fill[m_cellOf[i]]++] = {f->npos[0], f->npos[1], f->npos[2], f->height * 0.5f, f};
    }
}

// `out` needs room for `most` entries. It stays sorted throughout, so its last entry is the
// distance to beat once it is full.
int NavNeighbourGrid::Nearest(const NavCrowdFigure& self, float range, NavCrowdNeighbour* out,
                              int most) const {
    if (m_items.empty() || most <= 0 || !(range > 0)) return 0;
    const float px = self.npos[0], py = self.npos[1], pz = self.npos[2], halfHeight = self.height * 0.5f;
    const float rangeSqr = range * range;
    const int cx = CellOf(px, m_minX, m_cols), cz = CellOf(pz, m_minZ, m_rows);
    // How far the figure is inside its own cell: ring r of cells round it is at least
    // (r - 1) cells plus this far away.
    const float x0 = m_minX + static_cast<float>(cx) * m_cell, z0 = m_minZ + static_cast<float>(cz) * m_cell;
    // Is 0 for a searcher outside the grid. With cells of 1 and 0.3 to the nearest side, ring 1 is
    // at least 0.3 away and ring 2 at least 1.3.
    const float inside = std::max(0.0f, std::min({px - x0, x0 + m_cell - px, pz - z0, z0 + m_cell - pz}));
    const int lastRing = std::max({cx, m_cols - 1 - cx, cz, m_rows - 1 - cz});

    int n = 0;
    auto consider = [&](int cell) {
        for (int i = m_start[cell], end = m_start[cell + 1]; i < end; ++i) {
            const Item& f = m_items[i];
            const float dx = px - f.x, dz = pz - f.z;
            const float d = dx * dx + dz * dz;
            if (d > rangeSqr || (n == most && d >= out[n - 1].distSqr)) continue;
            // Two figures 1.8 tall ignore each other once their heights differ by 1.8 or more.
            if (f.figure == &self || std::fabs(py - f.y) >= halfHeight + f.halfHeight) continue;
            // Insert in order, dropping the farthest when full; equal distances keep the
            // order they were found in.
            int at = n < most ? n++ : most - 1;
            while (at > 0 && out[at - 1].distSqr > d) {
                out[at] = out[at - 1];
                --at;
            }
            out[at] = {f.figure, d};
        }
    };
    for (int r = 0; r <= lastRing; ++r) {
        if (r > 0) {
            const float least = static_cast<float>(r - 1) * m_cell + inside;
            // Later rings are farther still, so this ends the search.
            if (least > range || (n == most && least * least >= out[n - 1].distSqr)) break;
        }
        const int zlo = cz - r, zhi = cz + r, xlo = cx - r, xhi = cx + r;
        for (int z = std::max(zlo, 0); z <= std::min(zhi, m_rows - 1); ++z) {
            const bool edgeRow = z == zlo || z == zhi;
            // Rows between the top and bottom visit only their two end cells, as smaller rings
            // covered the inner ones: ring 2 visits 5 + 2 + 2 + 2 + 5 = 16.
            const int step = edgeRow || r == 0 ? 1 : xhi - xlo;
            // Rows and columns of the ring that cannot hold anyone nearer are passed over.
            const float cz0 = m_minZ + static_cast<float>(z) * m_cell;
            const float gapZ = std::max({0.0f, cz0 - pz, pz - (cz0 + m_cell)});
            for (int x = xlo; x <= xhi; x += step) {
                if (x < 0 || x >= m_cols) continue;
                const float cx0 = m_minX + static_cast<float>(x) * m_cell;
                const float gapX = std::max({0.0f, cx0 - px, px - (cx0 + m_cell)});
                const float least = gapX * gapX + gapZ * gapZ;
                // Only skips this cell, because others in the same ring may be nearer.
                if (least > rangeSqr || (n == most && least >= out[n - 1].distSqr)) continue;
                consider(z * m_cols + x);
            }
        }
    }
    return n;
}

}  // namespace sakanova::engine
