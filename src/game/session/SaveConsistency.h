#pragma once
// Whether the restaurant standing in the game is the one its save records describe: the
// open interactions, the script step, the money, the pile counts (fish per fishing place,
// ingredients at the chefs, dishes on the bar, plates per chair, bundles per money pile) and
// the customers seated, waiting and queuing at the counter, and no more staff posts than staff. A restart
// rebuilds the restaurant from the records, so every difference here is something a restart would change.
#include <string>
#include <vector>

namespace sakanova {

class Stage;
class UserData;
class StageData;

namespace engine {
class PrefsStore;
}

class SaveConsistency {
  public:
    // `user` and `record` against `stage`; `shownMoney` is the money the game works with.
    // One plain sentence per difference, empty when they agree.
    static std::vector<std::string> Compare(const Stage& stage, const UserData& user, const StageData& record,
                                            int shownMoney);
    // The records the game holds in memory against the stage in play.
    static std::vector<std::string> CheckInPlay();
    // The records as stored against the stage in play: what a restart would build. A record
    // that is missing or cannot be read is a difference of its own.
    static std::vector<std::string> CheckStored(const engine::PrefsStore& prefs);
};

}  // namespace sakanova
