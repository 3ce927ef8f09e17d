/*
 * Checks that a key list and a value list of different lengths behave as one list of pairs. The
 * changing cases run one operation each through a table and compare both lists afterwards, so a
 * value that slid to another key shows up. A separate test reads through the const view, where a
 * key without a value counts as missing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/save/PairedList.h"

namespace sakanova {
namespace {

using List = std::vector<int>;

// A damaged record may hold a key list and a value list of different lengths; every change
// must leave the key at position i owning the value at position i.
struct Case {
    const char* name;
    List keys, values;
    std::function<void(PairedList&)> act;
    List keysAfter, valuesAfter;
};

class PairedListChange : public ::testing::TestWithParam<Case> {};

TEST_P(PairedListChange, KeepsEachKeyOnItsValue) {
    // A copy, because PairedList changes the two lists it is given in place, and the expectations
    // below look at those same lists.
    Case c = GetParam();
    PairedList pairs(c.keys, c.values);
    c.act(pairs);
    EXPECT_EQ(c.keys, c.keysAfter);
    EXPECT_EQ(c.values, c.valuesAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairedListChange,
    ::testing::Values(
        Case{"SetNewKey", {7}, {350}, [](PairedList& p) { p.Set(9, 90, -1); }, {7, 9}, {350, 90}},
        Case{"SetKnownKey", {7, 9}, {350, 90}, [](PairedList& p) { p.Set(7, 200, -1); }, {7, 9}, {200, 90}},
        Case{"SetSquaresShortValuesWithFill",
             {7, 8, 9},
             {350},
             [](PairedList& p) { p.Set(9, 90, -1); },
             {7, 8, 9},
             {350, -1, 90}},
        Case{"SetDropsValuesWithoutKeys", {7}, {350, 1, 2}, [](PairedList& p) { p.Set(7, 5, -1); }, {7}, {5}},
        Case{"AddCountsUp",
             {3},
             {},
             [](PairedList& p) {
                 // FindOrAdd returns a reference into the values. The first call gives key 3 its
                 // missing value 0 and appends 5 with 0, which becomes 1; the second finds 5 and
                 // makes it 2.
                 ++p.FindOrAdd(5, 0);
                 ++p.FindOrAdd(5, 0);
             },
             {3, 5},
             {0, 2}},
        Case{"EraseTakesBoth", {7, 9}, {350, 90}, [](PairedList& p) { p.Erase(7); }, {9}, {90}},
        Case{"EraseKeyWithoutValue", {7, 9}, {350}, [](PairedList& p) { p.Erase(9); }, {7}, {350}},
        Case{"EraseMissingKey", {7}, {350}, [](PairedList& p) { p.Erase(8); }, {7}, {350}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PairedListRead, MissingOrUnpairedKeysReadAsFallbackAndChangeNothing) {
    const List keys{7, 9, 11};
    const List values{350, 90};
    ConstPairedList pairs(keys, values);
    EXPECT_EQ(pairs.Get(9, -1), 90);
    EXPECT_EQ(pairs.Get(11, -1), -1) << "a key past the values has no value";
    EXPECT_EQ(pairs.Get(8, -1), -1);
    List seen;
    // Three keys but two values: the walk ends after the second pair, so 11 is not visited.
    pairs.ForEach([&](int k, int v) { seen.insert(seen.end(), {k, v}); });
    EXPECT_EQ(seen, (List{7, 350, 9, 90})) << "only what pairs up";
}

}  // namespace
}  // namespace sakanova
