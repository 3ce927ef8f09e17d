// The record reader on damaged and hostile shapes: nesting no record has and values larger
// than any record are refused before they are parsed; one field of the wrong shape costs only
// that field. And the game started on such a save keeps what it could read and the original
// value aside.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/AES256Cipher.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/StageBuffetData.h"
#include "game/session/SaveConsistency.h"

namespace sakanova {
namespace {

using test::SaveFixture;
using Json = nlohmann::ordered_json;
using Failure = SaveCodec::Failure;

// Builds `depth` opening brackets, the inner text and as many closing ones. Nested(8, '[', ']') as
// the value of an object's field makes nine levels, because the object counts as one.
std::string Nested(size_t depth, char open, char close, const std::string& inner = "") {
    return std::string(depth, open) + inner + std::string(depth, close);
}

// Encrypts the text with the real save key, so that Decode gets past decryption and its verdict is
// about the JSON inside.
std::string Stored(const std::string& jsonText) {
    return *engine::AES256Cipher::AES_encrypt(jsonText, engine::SaveCipherKey::Get());
}

TEST(SaveReaderLimits, ShapesNoRecordHasAreRefusedBeforeParsing) {
    // Each shape is valid JSON, so the refusal comes from the limits and not from a syntax error.
    // The oversized value is only two levels deep, which keeps the size limit apart from the depth
    // limit.
    struct Case {
        const char* name;
        std::string text;
        Failure failure;
    } cases[] = {
        {"a list 90,000 levels deep", R"({"OpenStageList":)" + Nested(90000, '[', ']') + "}",
         Failure::TooDeep},
        {"objects 90,000 levels deep", Nested(90000, '{', '}', ""), Failure::TooDeep},
        {"nine levels", R"({"a":)" + Nested(8, '[', ']') + "}", Failure::TooDeep},
        {"a value past the size limit",
         R"({"RailFoodList":[)" + std::string(SaveCodec::kMaxStoredBytes, '5') + "]}", Failure::TooLarge},
    };
    for (const auto& c : cases) {
        StageData record;
        // A value set beforehand shows whether a refused text has touched the record.
        record.StageLv = 7;
        std::string why, damaged;
        Failure failure = Failure::None;
        EXPECT_FALSE(
            SaveCodec::Decode(Stored(c.text), engine::SaveCipherKey::Get(), record, &why, &damaged, &failure))
            << c.name;
        EXPECT_EQ(failure, c.failure) << c.name << ": " << why;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_EQ(record.StageLv, 7) << "a refused record is left as it was: " << c.name;
    }
}

TEST(SaveReaderLimits, BracketsInsideTextAndTheDeepestRealRecordStillRead) {
    // Brackets within a string do not count, not even after an escaped quote, which does not end
    // the string; only the outer object remains, so the depth is 1. In the next line the inner
    // object and the list stand side by side, so they add one level together and not two.
    EXPECT_EQ(SaveCodec::JsonDepth(R"({"a":"[[[[{{{{\"]]]"})", 10), 1);
    EXPECT_EQ(SaveCodec::JsonDepth(R"({"BoostStartTime":{"year":2026},"OpenStageList":[1]})", 10), 2);
    UserData u;
    std::string why;
    // Nine real levels are refused, so this longer run of brackets reads only because it is text.
    // The field "x" is unknown to the record and is passed over.
    EXPECT_TRUE(SaveCodec::Decode(Stored(R"({"Money":5,"x":"[[[[[[[[[[[[[[[["})"),
                                  engine::SaveCipherKey::Get(), u, &why))
        << why;
    EXPECT_EQ(u.Money, 5);
}

TEST(SaveReaderLimits, OneFieldOfTheWrongShapeKeepsTheOtherFields) {
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"Money":100.0,"Day":7,"Sound":false})", "Money"},
        {R"({"Money":4294967296,"Day":7,"Sound":false})", "Money"},
        {R"({"ABTest":9,"Day":7,"Sound":false})", "ABTest"},
        {R"({"OpenStageList":[1,"2"],"Day":7,"Sound":false})", "OpenStageList"},
        {R"({"BoostStartTime":{"year":"x"},"Day":7,"Sound":false})", "BoostStartTime.year"},
    };
    for (const auto& c : cases) {
        UserData u;
        std::string why, damaged;
        // Decode still returns true here; the lost fields are reported only through `damaged`, by
        // name or by path such as BoostStartTime.year.
        ASSERT_TRUE(SaveCodec::Decode(Stored(c.json), engine::SaveCipherKey::Get(), u, &why, &damaged))
            << c.json;
        EXPECT_NE(damaged.find(c.field), std::string::npos) << c.json << " -> " << damaged;
        EXPECT_EQ(u.Day, 7) << c.json;
        EXPECT_FALSE(u.Sound) << c.json;
        // 200 holds for each row: Money is either the damaged field or not in the text at all, and
        // both leave the default.
        EXPECT_EQ(u.Money, 200) << "the damaged field keeps its default: " << c.json;
    }
}

TEST(SaveReaderLimits, TheGameStartsOnADamagedSaveKeepsTheReadableFieldsAndTheOriginalAside) {
    struct Case {
        const char* name;
        std::string key;
        std::string text;
    } cases[] = {
        {"a player record with Money 100.0", "GameData",
         R"({"Money":100.0,"Day":7,"LastPlayYear":2027,"LastPlayMonth":1,"LastPlayDay":1,"OpenStageList":[1]})"},
        {"a stage record with a list 90,000 deep", "StageData0",
         R"({"StageLv":1,"OpenInteractionList":)" + Nested(90000, '[', ']') + "}"},
        {"a stage record with an unreadable step", "StageData0",
         R"({"StageLv":"2","OpenInteractionList":[]})"},
    };
    for (const auto& c : cases) {
        SaveFixture f;
        // When the stage record is the damaged one, a good player record goes in beside it. Its
        // 777 shows later that damage in one record does not reset the other.
        if (c.key != "GameData")
            f.PutJson("GameData", R"({"CurrentStageNo":1,"OpenStageList":[1],"Money":777})");
        std::string stored = Stored(c.text);
        // Must be stored before Start(), so that the game meets the damaged value while loading.
        f.prefs().SetString(c.key, stored);
        f.h.Start();
        ASSERT_TRUE(f.h.RunUntilInGame()) << c.name;
        // Compared with the encrypted text as it was put in, so the copy aside has to be the exact
        // stored value and not a record written again from what could be read.
        EXPECT_EQ(f.prefs().GetString(c.key + ".bad"), stored) << "the original is kept aside: " << c.name;
        if (c.key == "GameData") {
            EXPECT_EQ((*f.Stored("GameData"))["Day"], 7) << c.name;
        } else {
            EXPECT_EQ((*f.Stored("GameData"))["Money"], 777) << c.name;
        }
        // Each entry CheckStored returns is a disagreement found in the stored save. ADD_FAILURE
        // does not stop the test, so all of them are listed along with the case they belong to.
        for (const std::string& d : SaveConsistency::CheckStored(f.prefs()))
            ADD_FAILURE() << c.name << ": " << d;
    }
}

}  // namespace
}  // namespace sakanova
