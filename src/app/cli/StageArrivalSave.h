#pragma once
// A new save placed at another restaurant as if the boss had just sailed there: a first start
// opens the first restaurant, unlocks the restaurants up to the chosen one and travels there
// through the game manager, so the records are exactly those a fresh arrival leaves (the
// money a new player has, the first restaurant's record as it was left, the new one's record
// made on arrival). A new session on the same data folder then starts in that restaurant.
#include <string>

namespace sakanova::cli {

class StageArrivalSave {
  public:
    // The highest restaurant number a run may start in.
    static constexpr int kMaxStage = 3;
    // Writes into the save of `dataDir`, which should hold none yet. False with a one-line
    // reason when the game does not come into play or the travel does not arrive.
    static bool Write(const std::string& exePath, const std::string& dataDir, int stageNo,
                      std::string* error);
};

}  // namespace sakanova::cli
