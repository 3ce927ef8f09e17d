// Target keys of the stage script, resolved against the shipped first restaurant: what each
// key names, the upgrade keys selling level k + 1, the three-part chair keys, and what is
// logged when a key cannot be resolved.
#include <gtest/gtest.h>

#include "game/progress/HireInteraction.h"
#include "game/seating/ChairSeat.h"
#include "game/stage/Stage.h"
#include "game/stage/StageTestSupport.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

class StageTarget : public ::testing::Test {
  protected:
    test::EngineFixture f;
    test::Stage01 built{f.engine};
    Stage* stage() { return built.stage; }
};

struct Resolves {
    const char* key;
    const char* object;  // the name of the object the key names
};

TEST_F(StageTarget, EveryKindOfKeyNamesItsObject) {
    ASSERT_NE(stage(), nullptr) << built.error;
    const Resolves cases[] = {
        {"Player", "Player"},
        {"Travel", "Travel"},
        {"FishHire_1", "Pay_FishHire_1"},
        {"CookHire_2", "Pay_CookHire_2"},
        {"ServingHire_2", "Pay_ServingHire_2"},
        {"CounterHire_1", "Pay_CounterHire_1"},
        {"FishSpeed_1", "Pay_FishSpeed_1"},
        {"FishStorage_3", "Pay_FishStorage_3"},
        {"CookSpeed_2", "Pay_CookSpeed_2"},
        {"CookStorage_1", "Pay_CookStorage_1"},
        {"ServingSpeed_1", "Pay_ServingSpeed_1"},
        {"ServingCarry_2", "Pay_ServingCarry_2"},
        {"PlayerSpeed_1", "Pay_PlayerSpeed_1"},
        {"PlayerCarry_2", "Pay_PlayerCarry_2"},
        {"FishingPlace_2", "Pay_FishingPlace_2"},
        {"FishingSeat_3", "FishingSeat_3"},
        {"ChefSeat_2", "ChefSeat_2"},
        {"ChairSeat_1_1", "Chair_1_1"},
        {"ChairSeat_2_3", "Chair_2_3"},
        {"ChairSeat_3_4", "Chair_3_4"},
        {"Sushibar_1", "Sushibar"},
        {"SushibarPay_3", "Pay_SushibarPay_3"},
        {"Counter_1", "Pay_Counter_1"},
        {"CounterSeat_1", "Till"},
        {"DishWasher_1", "Pay_DishWasher_1"},
    };
    for (const Resolves& c : cases) {
        engine::Transform* t = stage()->GetTarget(c.key);
        ASSERT_NE(t, nullptr) << c.key;
        EXPECT_EQ(t->gameObject()->name(), c.object) << c.key;
    }
}

TEST_F(StageTarget, UpgradeKeysSellTheLevelAboveTheirNumber) {
    ASSERT_NE(stage(), nullptr) << built.error;
    // Level 1 of every upgrade is owned from the start, so FishSpeed_1 is the level-2 spot.
    engine::Transform* t = stage()->GetTarget("FishSpeed_1");
    ASSERT_NE(t, nullptr);
    auto* hire = dynamic_cast<HireInteraction*>(t->gameObject()->GetComponent<PayToOpen>()->Interaction());
    ASSERT_NE(hire, nullptr);
    EXPECT_EQ(hire->WorkerUpgradeType(), WorkerUpgradeType::FishingSpeedUp);
    EXPECT_EQ(hire->NPCType(), CharacterType::Fishing);
    EXPECT_EQ(hire->WorkerUpgradeLv(), 2);
    // A hire key counts workers, not levels: FishHire_1 hires the first fisher.
    auto* first = dynamic_cast<HireInteraction*>(
        stage()->GetTarget("FishHire_1")->gameObject()->GetComponent<PayToOpen>()->Interaction());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->WorkerUpgradeType(), WorkerUpgradeType::Hire);
    EXPECT_EQ(first->WorkerUpgradeLv(), 1);
}

TEST_F(StageTarget, ChairKeysNameTheChairOfTheBarSectionByItsPlaceInTheSection) {
    ASSERT_NE(stage(), nullptr) << built.error;
    // Third chair of section 2, which is the seventh chair of the restaurant.
    auto* chair = stage()->GetTarget("ChairSeat_2_3")->gameObject()->GetComponent<ChairSeat>();
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->No(), 7);
    EXPECT_EQ(chair, stage()->chairSeats[6].Get());
}

TEST_F(StageTarget, AKeyThatCannotBeResolvedLogsWhyAndThenTheKey) {
    ASSERT_NE(stage(), nullptr) << built.error;
    struct Fails {
        const char* key;
        const char* why;
    };
    const Fails cases[] = {
        {"ChairSeat_2_5", "bar 2 has no chair 5"},
        {"ChairSeat_2", "target key needs a chair number after \"ChairSeat_2_\""},
        {"FishSpeed_4", "no Fishing FishingSpeedUp spot of level 5"},
        {"FishSpeed_x", "target key needs a number after \"FishSpeed_\""},
        {"FishSpeed", "target key needs a number after \"FishSpeed_\""},
        {"ChefSeat_3", "empty entry 3 in chefSeatDictionary"},  // the third section brings no chef
        {"Sushibar_2", "no entry 2 in sushibars"},
        {"SushibarTuna_1", "no entry 1 in sushibarTunas"},
        {"Table_1", "no entry 1 in buffetTableDictionary"},
    };
    for (const Fails& c : cases) {
        engine::Log::Clear();
        EXPECT_EQ(stage()->GetTarget(c.key), nullptr) << c.key;
        EXPECT_TRUE(test::LoggedInOrder(c.why, c.key))
            << c.key << ": " << ::testing::PrintToString(engine::Log::Lines());
    }
}

TEST_F(StageTarget, ANameTheStageDoesNotKnowGivesNothingQuietly) {
    ASSERT_NE(stage(), nullptr) << built.error;
    for (const char* key : {"Lobby_1", "Kitchen", "", "player", "Ship"}) {
        engine::Log::Clear();
        EXPECT_EQ(stage()->GetTarget(key), nullptr) << key;
        EXPECT_TRUE(engine::Log::Lines().empty())
            << key << ": " << ::testing::PrintToString(engine::Log::Lines());
    }
}

}  // namespace
}  // namespace sakanova
