/*
 * Pins down the JSON form of the saved records and how strictly it is read back. Writing is
 * checked through the order of keys, the default values and the digits of numbers; reading through
 * partial, unknown, null and misshapen fields. FromJson is called directly here, without
 * encryption, and it takes a record whole or not at all. The last test covers the date record,
 * which fills itself from the clock on its first read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/WallClock.h"
#include "game/save/DateTimeData.h"
#include "game/save/StageBuffetData.h"
#include "game/save/StageData.h"
#include "game/save/UserData.h"

namespace sakanova {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type walks its keys in the order they were inserted, so comparing this list
// checks the order as well as the names.
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> k;
    for (auto it = j.begin(); it != j.end(); ++it) k.push_back(it.key());
    return k;
}

// A fresh record is compared as one string, so the defaults count too: Money 200, a last play date
// of 2000-1-1, and PlayTime written as 0.0 and not 0.
TEST(SaveRecords, PlayerRecordIsStoredInTheGameOwnKeyOrderAndShape) {
    // The stored text is an external format: any change of order, name or shape breaks the
    // reading of existing saves.
    EXPECT_EQ(
        UserData{}.ToJson().dump(),
        "{\"Review\":false,\"ABTest\":0,\"CurrentStageNo\":0,\"Money\":200,\"PlayTime\":0.0,"
        "\"PrevRetentionPlayTime\":0.0,\"Record\":0,\"Day\":0,\"LastPlayYear\":2000,\"LastPlayMonth\":1,"
        "\"LastPlayDay\":1,\"Sound\":true,\"Haptic\":true,\"Travel\":false,\"FirstBoost\":true,"
        "\"Boost\":false,\"BoostStartTime\":{\"year\":0,\"month\":0,\"day\":0,\"hour\":0,\"min\":0,"
        "\"sec\":0},\"OpenStageList\":[]}");
}

TEST(SaveRecords, StageRecordKeyOrderAndBuffetFieldsFollowIt) {
    const std::vector<std::string> stageKeys = {"InitLog",
                                                "StageLv",
                                                "StepTime",
                                                "Port",
                                                "LastConnectTime",
                                                "MoneyStackCount",
                                                "MoneyStackCountList",
                                                "FishngHireLv",
                                                "FishngSpeedUpLv",
                                                "FishngStorageLv",
                                                "CookingHireLv",
                                                "CookingSpeedUpLv",
                                                "CookingStorageLv",
                                                "ServingHireLv",
                                                "ServingSpeedUpLv",
                                                "ServingCarryLv",
                                                "CounterHireLv",
                                                "OpenSushiMenuList",
                                                "OpenInteractionList",
                                                "PayToOpenNoList",
                                                "PayToOpenRemainMoneyList",
                                                "DishStackList",
                                                "RailFoodList",
                                                "WaitCustomerCount",
                                                "SushibarCustomerList",
                                                "WaitCounterCustomerList",
                                                "ServingWorkerList",
                                                "FishingWorkerList",
                                                "CookingWorkerList",
                                                "CounterWorkerList",
                                                "TunaPieceCountList",
                                                "CookIngredientsTypeList",
                                                "CookIngredientsCountList",
                                                "FishingStackCountList"};
    EXPECT_EQ(Keys(StageData{}.ToJson()), stageKeys);

    // The buffet fields come strictly after the stage fields, so a key added to the stage record
    // goes into the list above and moves into this one by itself.
    std::vector<std::string> buffetKeys = stageKeys;
    buffetKeys.push_back("BuffetCustomerCount");
    buffetKeys.push_back("BuffetFoodCountList");
    // The line numbers have a gap: 1 to 14, then 101 to 104. Numbers below 10 carry a leading zero
    // in the key, as the seats below do.
    const char* lines[] = {"BuffetLine01",  "BuffetLine02",  "BuffetLine03", "BuffetLine04", "BuffetLine05",
                           "BuffetLine06",  "BuffetLine07",  "BuffetLine08", "BuffetLine09", "BuffetLine10",
                           "BuffetLine11",  "BuffetLine12",  "BuffetLine13", "BuffetLine14", "BuffetLine101",
                           "BuffetLine102", "BuffetLine103", "BuffetLine104"};
    for (const char* l : lines) buffetKeys.push_back(l);
    for (int s = 1; s <= 16; ++s)
        buffetKeys.push_back((s < 10 ? "BuffetSeat0" : "BuffetSeat") + std::to_string(s));
    Json buffet = StageBuffetData{}.ToJson();
    EXPECT_EQ(Keys(buffet), buffetKeys);
    // A fresh buffet record starts at level 1, and a seat nobody has used is written as an empty
    // list, not left out.
    EXPECT_EQ(buffet["StageLv"], 1);
    EXPECT_EQ(buffet["BuffetSeat16"], Json::array());
}

TEST(SaveRecords, BuffetLinesAndSeatsMapToTheirNamedLists) {
    StageBuffetData b;
    struct Case {
        int no;
        bool line;
        const char* key;
    } cases[] = {{1, true, "BuffetLine01"},    {14, true, "BuffetLine14"}, {101, true, "BuffetLine101"},
                 {104, true, "BuffetLine104"}, {1, false, "BuffetSeat01"}, {16, false, "BuffetSeat16"}};
    for (const auto& c : cases) {
        // Both lookups return a pointer to the list inside the record, so writing through it must
        // show up in the JSON under the expected key. Putting the number itself in the list tells
        // neighbouring lists apart.
        auto* list = c.line ? b.BuffetLine(c.no) : b.BuffetSeat(c.no);
        ASSERT_NE(list, nullptr) << c.key;
        *list = {c.no, 77};
        EXPECT_EQ(b.ToJson()[c.key], Json({c.no, 77})) << c.key;
    }
    // 15 and 100 are the edges of the gap between 14 and 101. A number without a list gives null,
    // so callers have to check before they write.
    for (int bad : {0, 15, 100, 105, -1}) EXPECT_EQ(b.BuffetLine(bad), nullptr) << bad;
    for (int bad : {0, 17, -1}) EXPECT_EQ(b.BuffetSeat(bad), nullptr) << bad;
}

TEST(SaveRecords, ReadingFillsPresentFieldsAndKeepsDefaults) {
    // The text leaves out most fields on purpose. The nested date gives only year and month, so
    // its day keeps the default 0 just as Haptic and LastPlayYear keep theirs, and the unknown key
    // causes no error.
    UserData u;
    std::string error;
    ASSERT_TRUE(u.FromJson(Json::parse(R"({"Money":1234,"ABTest":2,"PlayTime":12.5,"Sound":false,
        "BoostStartTime":{"year":2026,"month":3},"OpenStageList":[1,2],"Unknown":"kept out"})"),
                           &error))
        << error;
    EXPECT_EQ(u.Money, 1234);
    EXPECT_EQ(u.ABTest, Mode::B);
    EXPECT_FLOAT_EQ(u.PlayTime, 12.5f);
    EXPECT_FALSE(u.Sound);
    EXPECT_TRUE(u.Haptic);
    EXPECT_EQ(u.LastPlayYear, 2000);
    EXPECT_EQ(u.BoostStartTime.year, 2026);
    EXPECT_EQ(u.BoostStartTime.day, 0);
    EXPECT_EQ(u.OpenStageList, (std::vector<int>{1, 2}));

    // A buffet stage's JSON read as a buffet record keeps every stage field.
    StageBuffetData full;
    // One value from the shared stage fields, one list, one buffet count and one buffet line, so
    // that a loss in any of these groups makes the two JSON forms differ.
    full.StageLv = 7;
    full.RailFoodList = {50, 51};
    full.BuffetCustomerCount = 3;
    *full.BuffetLine(102) = {52};
    StageBuffetData back;
    ASSERT_TRUE(back.FromJson(full.ToJson(), &error)) << error;
    EXPECT_EQ(back.ToJson(), full.ToJson());
    // And a plain stage record reads the same JSON, ignoring the buffet fields.
    StageData plain;
    ASSERT_TRUE(plain.FromJson(full.ToJson(), &error)) << error;
    EXPECT_EQ(plain.StageLv, 7);
    EXPECT_EQ(plain.RailFoodList, (std::vector<int>{50, 51}));
}

// The comparison is exact on purpose: a value such as 1.0 / 3.0 comes back changed if it is
// written with too few digits or passes through a float on the way.
TEST(SaveRecords, NumbersAreWrittenWithTheirShortestDigitsAndReadBackExactly) {
    for (double f : {0.1, 1.0 / 3.0, 123456.789, 1e-7, 525600.01666666667, 9.9e14}) {
        UserData u;
        u.PlayTime = f;
        UserData back;
        ASSERT_TRUE(back.FromJson(Json::parse(u.ToJson().dump()), nullptr));
        EXPECT_EQ(back.PlayTime, f);
    }
    UserData u;
    u.PlayTime = 0.1;
    // The comma in the searched text shows that no further digits follow 0.1.
    EXPECT_NE(u.ToJson().dump().find("\"PlayTime\":0.1,"), std::string::npos) << u.ToJson().dump();
}

// FromJson is stricter than SaveCodec::Decode with a list for damaged fields: the same kind of bad
// field that Decode skips makes FromJson return false. The error names the field, with a path for
// nested ones.
TEST(SaveRecords, AFieldOfTheWrongShapeRefusesTheWholeRecord) {
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"([1,2])", "not a JSON object"},
        {R"("text")", "not a JSON object"},
        {R"({"Money":"200"})", "Money"},
        {R"({"Money":1.5})", "Money"},
        {R"({"Money":4294967296})", "Money"},
        {R"({"Sound":1})", "Sound"},
        {R"({"ABTest":9})", "ABTest"},
        {R"({"PlayTime":"0"})", "PlayTime"},
        {R"({"PlayTime":1e300})", "PlayTime"},
        {R"({"OpenStageList":5})", "OpenStageList"},
        {R"({"OpenStageList":[1,"2"]})", "OpenStageList"},
        {R"({"BoostStartTime":[2026]})", "BoostStartTime"},
        {R"({"BoostStartTime":{"year":"x"}})", "BoostStartTime.year"},
    };
    for (const auto& c : cases) {
        UserData u;
        // 999 is neither the default nor a value in any row, so it survives only if nothing was
        // assigned before the refusal. A reader that filled fields as it went would fail in the
        // rows where Money is fine or absent.
        u.Money = 999;
        std::string error;
        EXPECT_FALSE(u.FromJson(Json::parse(c.json), &error)) << c.json;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.json << " -> " << error;
        EXPECT_EQ(u.Money, 999) << "a refused record must be left as it was: " << c.json;
    }
    // null stands for a field that is absent.
    UserData u;
    // Null is accepted for a number and for a list alike, and Money stays at 200. The error
    // pointer may be null when the caller does not need the text.
    EXPECT_TRUE(u.FromJson(Json::parse(R"({"Money":null,"OpenStageList":null})"), nullptr));
    EXPECT_EQ(u.Money, 200);
}

TEST(SaveRecords, ADateTimeNeverSetReadsAsNowOrYesterdayAndKeepsIt) {
    engine::FixedClock clock;
    // The half second is there to be dropped: the record keeps whole seconds, so the expected
    // times end in 0 ms. The date is the first of March so that yesterday has to cross into
    // February, which has 28 days in 2027.
    clock.Set(engine::LocalDateTime{2027, 3, 1, 9, 30, 15, 500});
    struct Case {
        bool yesterday;
        engine::LocalDateTime expected;
    } cases[] = {{false, {2027, 3, 1, 9, 30, 15, 0}}, {true, {2027, 2, 28, 9, 30, 15, 0}}};
    for (const auto& c : cases) {
        DateTimeData d;
        auto t = d.GetDateTime(c.yesterday, clock);
        EXPECT_EQ(engine::WallClock::ToMs(t), engine::WallClock::ToMs(c.expected));
        // Stored: the record now holds that moment, even after the clock moves on.
        clock.AdvanceSeconds(3600);
        // Asked with false even in the yesterday case: once the first call has filled the record,
        // neither the flag nor the hour that has passed changes the answer.
        EXPECT_EQ(engine::WallClock::ToMs(d.GetDateTime(false, clock)), engine::WallClock::ToMs(c.expected));
        // Puts the clock back, so that the next case starts from the same moment as the first.
        clock.AdvanceSeconds(-3600);
    }
    // A set value is kept as it is; an impossible one (31 February) counts as never set.
    DateTimeData set;
    set.SetDateTime(2025, 12, 31, 23, 59, 59);
    EXPECT_EQ(set.GetDateTime(false, clock).year, 2025);
    DateTimeData impossible;
    impossible.SetDateTime(2027, 2, 31, 0, 0, 0);
    EXPECT_EQ(impossible.GetDateTime(false, clock).month, 3);
}

}  // namespace
}  // namespace sakanova
