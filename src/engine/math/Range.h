#pragma once
// A pair (x, y) from which a uniform value is drawn; tuning values use it for timings.

namespace sakanova::engine {

struct Range {
    float x = 0;
    float y = 0;
};

struct IntRange {
    int x = 0;
    int y = 0;
};

}  // namespace sakanova::engine
