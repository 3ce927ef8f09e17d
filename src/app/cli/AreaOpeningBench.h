#pragma once
// What opening each area of a fully built restaurant costs the walkable floor: every bought
// station's furniture is put away and brought back, and the navmesh work of bringing it back
// (the shapes gathered, the tiles it covers rebuilt) is timed in processor time, the best of a
// few tries. A whole build of the same floor is timed beside it for comparison.
#include <nlohmann/json.hpp>

namespace sakanova {
class Stage;
}

namespace sakanova::cli {

// Prints a table and returns the figures; the restaurant is left as it was found.
nlohmann::json TimeAreaOpenings(Stage& stage);

}  // namespace sakanova::cli
