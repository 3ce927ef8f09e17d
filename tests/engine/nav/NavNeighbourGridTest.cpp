/*
 * Compares the neighbour grid with a plain search over every figure. Each case lays figures on a
 * floor, builds the grid once from their pointers, then queries it from every figure in turn and
 * expects the same count and the same rising squared distances as the plain search. The second
 * test places four figures by hand to pin down the height and range limits.
 */
#include "engine/nav/NavNeighbourGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/time/Random.h"

namespace sakanova::engine {
namespace {

// Each figure has its own heap allocation, so the raw pointers in figures, and those Add returns,
// stay valid while both vectors grow. They die with the Floor.
struct Floor {
    std::vector<std::unique_ptr<NavCrowdFigure>> owned;
    std::vector<NavCrowdFigure*> figures;
    NavCrowdFigure* Add(float x, float z, float y = 0) {
        owned.push_back(std::make_unique<NavCrowdFigure>());
        NavCrowdFigure* f = owned.back().get();
        f->npos[0] = x;
        f->npos[1] = y;
        f->npos[2] = z;
        figures.push_back(f);
        return f;
    }
};

// Every other figure in range, nearest first: what the grid must agree with.
std::vector<float> AllInRange(const Floor& floor, const NavCrowdFigure& self, float range) {
    std::vector<float> d;
    for (const NavCrowdFigure* f : floor.figures) {
        // Two figures share a level only while their vertical gap is less than half the sum of
        // their heights; a gap of exactly that much already separates them.
        if (f == &self || std::fabs(f->npos[1] - self.npos[1]) >= (f->height + self.height) * 0.5f) continue;
        float dx = f->npos[0] - self.npos[0], dz = f->npos[2] - self.npos[2];
        // The range is inclusive, and the distance is flat and squared, the same measure the grid
        // reports in distSqr.
        if (dx * dx + dz * dz <= range * range) d.push_back(dx * dx + dz * dz);
    }
    std::sort(d.begin(), d.end());
    return d;
}

// Packed and sparse floors, a floor spread so wide that the grid coarsens its cells, and
// figures exactly on cell borders: the grid's early stop must never miss a nearer figure.
TEST(NavNeighbourGrid, FindsTheSameNearestFiguresAsLookingAtEveryone) {
    struct Case {
        const char* what;
        int figures;
        float width;  // of the square floor, in units
        float cellSize;
        bool onBorders;
        float range;
    };
    const Case cases[] = {
        {"packed", 400, 17, 1.0f, false, 2.4f},
        {"sparse", 50, 30, 1.0f, false, 2.4f},
        {"a few far apart", 6, 40, 1.0f, false, 30.0f},
        {"spread wider than the grid allows", 300, 2000, 1.0f, false, 400.0f},
        {"on cell borders", 144, 12, 1.0f, true, 1.5f},
        {"small cells, long range", 200, 20, 0.3f, false, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fixed seed, made afresh for each case, keeps a layout repeatable and independent of
        // the cases before it.
        Random random(3);
        Floor floor;
        for (int i = 0; i < c.figures; ++i) {
            // The 144 figures fill a 12 × 12 lattice of whole coordinates: i = 25 lands on (1, 2),
            // a corner of cells one unit wide.
            if (c.onBorders)
                floor.Add(static_cast<float>(i % 12), static_cast<float>(i / 12));
            else
                floor.Add(random.Range(0.0f, c.width), random.Range(0.0f, c.width));
        }
        NavNeighbourGrid grid(c.cellSize);
        grid.Build(floor.figures);
        for (const NavCrowdFigure* self : floor.figures) {
            std::vector<float> want = AllInRange(floor, *self, c.range);
            NavCrowdNeighbour got[NavCrowdFigure::kMaxNeighbours];
            int n = grid.Nearest(*self, c.range, got, NavCrowdFigure::kMaxNeighbours);
            ASSERT_EQ(n, std::min<int>(static_cast<int>(want.size()), NavCrowdFigure::kMaxNeighbours));
            for (int i = 0; i < n; ++i) {
                ASSERT_NE(got[i].figure, self);
                // Only distances are compared, not identities: on the lattice up to four figures
                // are tied at distance 1, and either order among them is right.
                ASSERT_FLOAT_EQ(got[i].distSqr, want[static_cast<size_t>(i)]) << "neighbour " << i;
            }
        }
    }
}

TEST(NavNeighbourGrid, OthersAboveOrBelowAndOutOfRangeAreNotNeighbours) {
    Floor floor;
    NavCrowdFigure* self = floor.Add(0, 0);
    floor.Add(0.5f, 0, 2.5f);  // on the floor above
    floor.Add(3.0f, 0);        // beyond the range
    NavCrowdFigure* near = floor.Add(0, 0.9f, 0.3f);
    NavNeighbourGrid grid;
    grid.Build(floor.figures);
    NavCrowdNeighbour got[NavCrowdFigure::kMaxNeighbours];
    ASSERT_EQ(grid.Nearest(*self, 2.0f, got, NavCrowdFigure::kMaxNeighbours), 1);
    EXPECT_EQ(got[0].figure, near);
    EXPECT_EQ(grid.Nearest(*self, 0.0f, got, NavCrowdFigure::kMaxNeighbours), 0);
}

}  // namespace
}  // namespace sakanova::engine
