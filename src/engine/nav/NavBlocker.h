#pragma once
// The place a figure takes on the floor while it stays put (a seated figure): a circle that
// walkers keep out of without the navmesh being built again, as such figures sit down and
// get up every few seconds.
#include "engine/math/MathTypes.h"

namespace sakanova::engine {

struct NavBlocker {
    Vec3 position{0};  // its feet
    float radius = 0;
};

}  // namespace sakanova::engine
