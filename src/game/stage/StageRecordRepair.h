#pragma once
// Puts the record of the restaurant in play right before the restaurant is rebuilt from it:
// every stored value is checked against what this restaurant can hold. Kinds must be of
// their range (dish lists hold dishes, ingredient lists fish or produce), counts are at least
// zero and at most what a pile can ever hold, no customer sits past the chairs the restaurant
// has or on a chair whose section or table the record does not have open, the step is at
// least 1, and no list is longer than the restaurant can use. Money that a pile the
// restaurant lacks was holding moves to the counter's pile, so none is lost. When
// anything was put right, the stored value is kept aside and the record written back, so
// the save describes the restaurant that stands. Nothing here loops or allocates per stored
// unit.
#include <string>
#include <vector>

#include "game/core/CharacterType.h"

namespace sakanova {

class Stage;
class StageData;

class StageRecordRepair {
  public:
    // The most of one kind a pile of any station holds, with room to spare.
    static constexpr int kMaxPileCount = 999;
    // The largest bill a customer can run up.
    static constexpr int kMaxBill = 1000000;
    // The longest queue of customers a restaurant can have.
    static constexpr int kMaxQueue = 1000;
    // The most dishes one buffet customer or table holds.
    static constexpr int kMaxBuffetDishes = 64;

    // Checks the record of the stage in play against `stage` and stores it back when anything
    // changed; one log line per repair. Run before anything is built from the record.
    static void Apply(Stage& stage);
    // The most staff posts of `type` the record can count: one per hire spot of that kind the
    // record has open (or its hire level, when higher), one cook per open tuna table (it
    // brings its own), and the one extra worker of the kinds that have extra staff.
    static int MostPosts(const Stage& stage, const StageData& record, CharacterType type);
    // The checks themselves on `record`; one plain sentence per repair, empty when whole.
    static std::vector<std::string> Repair(const Stage& stage, StageData& record);
};

}  // namespace sakanova
