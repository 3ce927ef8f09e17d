// Chef seats: the cook timer (the boss twice as fast, the boost), holding a finished dish
// until the bar offers a free slot, sleeping on an empty pile, leaving mid-cook, the saved
// ingredients, and tuna cooks cutting slices.
#include "game/stations/ChefSeat.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/characters/CharacterTestSupport.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/CarrierTestSupport.h"
#include "game/stacks/CookObjectStack.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stacks/TunaStack.h"
#include "game/stations/ChefSeat_Conveyor.h"
#include "game/stations/ChefSeat_Tuna.h"
#include "game/stations/StationTestSupport.h"
#include "game/stations/Sushibar_FoodObject.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;
using T = PickupObjectType;
using W = WorkerUpgradeType;

// The fixture stands in for the bar: the seat asks the blank query for a slot, and each finished
// dish lands in served. A test sets the scene, runs frames and reads served, the worker's state
// and the pile.
class Cooking : public ::testing::Test {
  protected:
    Cooking() {
        // One step is a 60th of a second, the unit Until and the frame counts in the tests rely
        // on.
        f.engine.time().fixedDeltaTime = 1.0f / 60.0f;
        UserDataManager::instance();  // the save and the effects the seats use
        EffectManager::instance();
        pool = test::CodeItemPool();
        // These levels are static, so they outlive a seat and are set again for every test.
        ChefSeat::CookSpeedLv = 1;
        ChefSeat::CookStorageLv = 1;
        // Fish01 and Fish02 take 3 s of work each. The storage row gives the pile room for 4 items
        // at level 1, which the full-pile test depends on.
        test::UseTables({{T::Fish01, T::Sushi01, 3}, {T::Fish02, T::Sushi02, 3}, {T::Tuna, T::Tunadish, 2}},
                        {{W::CookSpeedUp, 1, 1}, {W::CookStorageUp, 1, 4}, {W::PlayerSpeedUp, 1, 1}});
        VariableManager::instance()->InteractionOutMagnitude = 0.5f;
        rig = test::MakeSeat<ChefSeat_Conveyor, CookObjectStack>(f.engine.scene(), Vec3(0));
        board = f.Make("Board", rig.seat->transform());
        board->transform()->SetLocalPosition(Vec3(0, 0.9f, 0.7f));
        rig.seat->m_fishParent = board->transform();
        slotObject = f.Make("Slot");
        slot = slotObject->AddComponent<Sushibar_FoodObject>();
        // railFree is read at each call, so a test can fill or free the rail while a cook is
        // working. A null slot means there is nowhere to serve.
        rig.seat->SetBlankQuery([this] { return railFree ? slot : nullptr; });
        rig.seat->Setting([this](T dish, Sushibar_FoodObject* s, Vec3 from) {
            served.push_back(dish);
            EXPECT_EQ(s, slot);
            EXPECT_LT(glm::length(from - board->transform()->position()), 1e-4f)
                << "the dish leaves the board";
        });
        rig.seat->Initialize();
        test::Release();
    }
    // Input pushed by a test is not released in its body, so it is let go here before the next
    // test starts.
    ~Cooking() override { test::Release(); }
    void Stock(int n, T type = T::Fish01) {
        for (int i = 0; i < n; ++i) rig.pile->AddStack_OnLoad(pool->CreatePickupObject(type), true);
    }
    // Returns the seconds run until done() holds, or -1 at the limit. The condition is tested
    // before the first frame, so one that already holds gives 0. Callers check for >= 0, or
    // compare with a time that -1 cannot match.
    double Until(const std::function<bool()>& done, double limit = 20) {
        for (int i = 0; i <= static_cast<int>(limit * 60); ++i) {
            if (done()) return i / 60.0;
            f.Frames(1);
        }
        return -1;
    }
    // Checks the worker as well as the state, because Stay alone would also hold while somebody
    // else still has the seat.
    bool Seated(HumanController* h) const {
        return rig.seat->State() == ObjectInteractionStayState::Stay && rig.seat->Worker.Get() == h;
    }
    UserDataManager& save() { return *UserDataManager::instance(); }

    test::EngineFixture f;
    PickupObjectManager* pool = nullptr;
    test::SeatRig<ChefSeat_Conveyor, CookObjectStack> rig;
    engine::GameObject* board = nullptr;
    engine::GameObject* slotObject = nullptr;
    Sushibar_FoodObject* slot = nullptr;
    bool railFree = true;
    std::vector<T> served;
};

TEST_F(Cooking, TheBossCooksTwiceAsFastAsAHiredCookAndTheBoostTriplesBoth) {
    // The 3 s of work is divided by the worker's rate and by the boost. The boss works at 2, so he
    // needs 3 / 2 = 1.5 s, and with the x3 boost 3 / (2 x 3) = 0.5 s.
    struct Case {
        const char* what;
        bool player;
        float boost;
        double seconds;  // CoolTime 3 s at cook speed ability 1
    } cases[] = {{"the boss", true, 1, 1.5},
                 {"a hired cook", false, 1, 3.0},
                 {"a hired cook, x3 boost", false, 3, 1.0},
                 {"the boss, x3 boost", true, 3, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        served.clear();
        // The fish is there before the worker, so cooking starts as he takes the seat and the time
        // measured below holds no wait for an ingredient.
        Stock(1);
        rig.seat->m_speed = c.boost;
        HumanController* who =
            c.player
                ? static_cast<HumanController*>(test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0)).player)
                : test::MakeHired(f.engine.scene(), "Cook", Vec3(0.3f, 0, 0));
        ASSERT_GE(Until([&] { return Seated(who); }, 3), 0);
        EXPECT_EQ(who->CharacterState(), CharacterState::Cook);
        EXPECT_EQ(rig.pile->StackCount(), 0) << "the fish went onto the board";
        // Timing starts once he is seated. The tolerance is two and a half frames, about 0.04 s,
        // for the steps between sitting down, finishing and serving.
        EXPECT_NEAR(Until([&] { return !served.empty(); }, 5), c.seconds, 2.5 / 60);
        EXPECT_EQ(served, std::vector<T>{T::Sushi01});
        f.Frames(1);
        EXPECT_EQ(who->CharacterState(), CharacterState::Daze) << "the pile is empty: he sleeps";
        EXPECT_NE(rig.seat->m_sleepEffect.Get(), nullptr);
        // The seat has to be free again, or the next case's worker could not take it.
        f.engine.scene().DestroyImmediate(who->gameObject());
        f.Frames(1);
    }
}

TEST_F(Cooking, AFullRailMakesTheCookHoldTheDishUntilASlotPasses) {
    Stock(2);
    railFree = false;
    HumanController* cook = test::MakeHired(f.engine.scene(), "Cook", Vec3(0.3f, 0, 0));
    // cookingComplete marks a dish that is done but not yet handed over, so it can be set while
    // served is still empty.
    ASSERT_GE(Until([&] { return rig.seat->cookingComplete; }, 5), 0);
    PickupObject* held = rig.seat->CookedFish();
    // Three seconds is a whole further dish for a hired cook. If the seat went on cooking behind
    // the held dish, the pile would show it.
    f.Frames(180);
    EXPECT_TRUE(served.empty());
    EXPECT_EQ(cook->CharacterState(), CharacterState::Cook) << "he waits at work, not asleep";
    EXPECT_EQ(rig.seat->CookedFish(), held) << "the dish stays on the board";
    EXPECT_EQ(rig.pile->StackCount(), 1) << "the next fish is not started";
    railFree = true;
    // A single frame covers both steps: the held dish is served, then the next fish goes onto the
    // board.
    f.Frames(1);
    EXPECT_EQ(served.size(), 1u) << "served the frame a slot passes";
    EXPECT_EQ(rig.pile->StackCount(), 0) << "and the next fish is on the board at once";
    EXPECT_NE(rig.seat->CookedFish(), held);
    // m_cookTime counts down from 3, so a value this high shows the next fish has its own full
    // time and inherited none of the wait.
    EXPECT_GT(rig.seat->m_cookTime, 2.9f);
}

TEST_F(Cooking, TheNextFishDroppedOnTheEmptyPileWakesTheCook) {
    HumanController* cook = test::MakeHired(f.engine.scene(), "Cook", Vec3(0.3f, 0, 0));
    // He can take the seat with nothing to cook, and then goes to sleep at once.
    ASSERT_GE(Until([&] { return Seated(cook); }, 3), 0);
    EXPECT_EQ(cook->CharacterState(), CharacterState::Daze);
    Stock(1);
    f.Frames(1);
    EXPECT_EQ(cook->CharacterState(), CharacterState::Cook);
    // Waking must also let go of the sleep effect, not just change the character's state.
    EXPECT_EQ(rig.seat->m_sleepEffect.Get(), nullptr);
}

TEST_F(Cooking, LeavingMidCookKeepsTheItemOnTheBoardForTheNextCook) {
    Stock(1);
    auto boss = test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0));
    ASSERT_GE(Until([&] { return Seated(boss.player); }, 3), 0);
    // m_cookTime is work left, not clock time. The boss takes 2 off it each second, so after 60
    // frames 3 - 2 = 1 is left.
    f.Frames(60);  // 2 s of his 3 s item done
    PickupObject* onBoard = rig.seat->CookedFish();
    ASSERT_NE(onBoard, nullptr);
    // The hired cook arrives while the boss still has the seat, and can only take it once the push
    // has moved the boss away.
    HumanController* cook = test::MakeHired(f.engine.scene(), "Cook", Vec3(-0.5f, 0, 0));
    test::Push({0, -1});
    ASSERT_GE(Until([&] { return Seated(cook); }, 3), 0);
    EXPECT_EQ(rig.seat->CookedFish(), onBoard);
    EXPECT_NEAR(rig.seat->m_cookTime, 1.0f, 0.05f) << "the time left stays with the item";
    EXPECT_TRUE(served.empty());
    // The 1 s of work left takes a hired cook 1 s, where the boss would have needed half of that.
    EXPECT_NEAR(Until([&] { return !served.empty(); }, 3), 1.0, 2.5 / 60);
}

TEST_F(Cooking, TheCookPileTakesItsKindFromCarriersAndTheSaveCountsIt) {
    // The pile's kind is fixed before the carrier comes, so only the matching half of its mixed
    // load may be taken.
    rig.pile->m_fishType = T::Fish02;
    // Built far off, so the load is complete before the carrier comes within reach of the pile.
    auto carrier = test::MakeCarrier<WorkerController>(f.engine.scene(), "Carrier", Vec3(50, 0, 0));
    test::Fill(carrier.pile, 2, T::Fish01);
    test::Fill(carrier.pile, 2, T::Fish02);
    carrier.MoveTo(rig.pile->transform()->position());
    f.Frames(120);
    EXPECT_EQ(rig.pile->StackCount(), 2);
    EXPECT_EQ(carrier.Count(), 2) << "the other kind stays on the carrier";
    EXPECT_FALSE(carrier.pile->IsGetFish(T::Fish02));
    // The two lists run side by side: entry i of the counts belongs to entry i of the types. The
    // type is asserted first because the count means nothing without it.
    auto types = save().GetCookIngredientsTypeList();
    auto counts = save().GetCookIngredientsTypeCount();
    ASSERT_EQ(types, std::vector<int>{static_cast<int>(T::Fish02)});
    EXPECT_EQ(counts, std::vector<int>{2});

    HumanController* cook = test::MakeHired(f.engine.scene(), "Cook", Vec3(0.3f, 0, 0));
    ASSERT_GE(Until([&] { return served.size() == 1; }, 5), 0);
    // The dish follows the ingredient's table row, Fish02 to Sushi02, and not the kind the other
    // tests use.
    EXPECT_EQ(served[0], T::Sushi02);
    EXPECT_EQ(save().GetCookIngredientsTypeCount(), std::vector<int>{1}) << "the cooked fish left the save";
    (void)cook;
}

TEST_F(Cooking, TheCookPileIsFullAtTheCookStorageCapacity) {
    Stock(4);
    EXPECT_TRUE(rig.pile->Max());
    EXPECT_EQ(rig.pile->RemainCount(), 0);
    // The carrier stands on the pile from the start. Two seconds in place without losing an item
    // shows that a full pile takes nothing.
    auto carrier =
        test::MakeCarrier<WorkerController>(f.engine.scene(), "Carrier", rig.pile->transform()->position());
    test::Fill(carrier.pile, 3);
    f.Frames(120);
    EXPECT_EQ(carrier.Count(), 3);
}

TEST_F(Cooking, ATunaCookServesEightSlicesThenSleepsBesideTheBareFish) {
    // A second seat 20 units away, so the cook placed at 20.3 takes this one and not the
    // fixture's.
    auto tunaRig = test::MakeSeat<ChefSeat_Tuna, TunaStack>(f.engine.scene(), Vec3(20, 0, 0));
    std::vector<T> dishes;
    tunaRig.seat->SetBlankQuery([this] { return slot; });
    tunaRig.seat->Setting([&](T dish, Sushibar_FoodObject*, Vec3) { dishes.push_back(dish); });
    tunaRig.seat->Initialize();
    tunaRig.pile->AddStack(pool->CreatePickupObject(T::Tuna), true);
    // One tuna is a single item in the stack but eight slices of work, so this count and
    // StackCount differ.
    EXPECT_EQ(tunaRig.pile->RemainTunaCount(), 8);
    HumanController* cook = test::MakeHired(f.engine.scene(), "TunaCook", Vec3(20.3f, 0, 0));
    ASSERT_GE(Until([&] { return dishes.size() == 8; }, 30), 0);
    // The wait above ends at the eighth dish. These extra frames would let a ninth one show up.
    f.Frames(10);
    EXPECT_EQ(dishes.size(), 8u);
    EXPECT_EQ(dishes[0], T::Tunadish);
    EXPECT_EQ(cook->CharacterState(), CharacterState::Daze);
    EXPECT_EQ(tunaRig.pile->StackCount(), 0);
    ASSERT_NE(tunaRig.pile->m_remainsTuna.Get(), nullptr) << "the bare fish stays on the table";
    EXPECT_FALSE(tunaRig.pile->Max()) << "and the table takes the next tuna";
    // The bare fish is kept until its successor arrives. Only then does it return to the pool,
    // which is why the pool count is read after this call.
    tunaRig.pile->AddStack(pool->CreatePickupObject(T::Tuna), true);
    EXPECT_EQ(pool->PoolCount(T::Tuna), 1) << "the bare fish went back when the new one came";
    f.Frames(1);
    EXPECT_EQ(cook->CharacterState(), CharacterState::Cook);
}

}  // namespace
}  // namespace sakanova

namespace sakanova {
namespace {

// The chop sound follows the chopping clip only while the cook is cooking; the drop sound
// plays once per item the tray takes from a carrier. Neither plays with sound off.
TEST_F(Cooking, ChoppingAndDroppingPlayTheirSoundsUnlessSoundIsOff) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        save().SetSound(sound);
        // A reference to the live list of played sounds, so counts taken later see new entries. It
        // is cleared for each pass.
        std::vector<std::string>& played = f.engine.services().audio->played;
        played.clear();
        auto carrier = test::MakeCarrier<WorkerController>(f.engine.scene(), "Carrier", Vec3(50, 0, 0));
        test::Fill(carrier.pile, 2, T::Fish01);
        carrier.MoveTo(rig.pile->transform()->position());
        ASSERT_GE(Until([&] { return carrier.Count() == 0; }, 5), 0);
        EXPECT_EQ(std::count(played.begin(), played.end(), "Drop"), sound ? 2 : 0);
        EXPECT_EQ(std::count(played.begin(), played.end(), "Chop"), 0) << "nobody cooks yet";
        // The carrier is sent off before anyone cooks.
        carrier.MoveTo(Vec3(50, 0, 0));

        HumanController* cook = test::MakeHired(f.engine.scene(), "Cook", Vec3(0.3f, 0, 0));
        // Two fish at 3 s each take 6 s, inside the limit of 10.
        ASSERT_GE(Until([&] { return served.size() == 2; }, 10), 0);
        auto chops = std::count(played.begin(), played.end(), "Chop");
        if (sound)
            EXPECT_GE(chops, 4) << "the clip chops twice a second for 6 s";
        else
            EXPECT_EQ(chops, 0);
        // Two seconds asleep would add about four chops if the clip still sounded.
        f.Frames(120);
        EXPECT_EQ(cook->CharacterState(), CharacterState::Daze);
        EXPECT_EQ(std::count(played.begin(), played.end(), "Chop"), chops)
            << "a sleeping cook makes no sound";
        // Cook and carrier both go, so the second pass starts with a free seat. served is emptied
        // too, because the wait above looks for exactly two dishes.
        f.engine.scene().DestroyImmediate(cook->gameObject());
        f.engine.scene().DestroyImmediate(carrier.worker->gameObject());
        f.Frames(1);
        served.clear();
    }
}

}  // namespace
}  // namespace sakanova
