// Play tests on the first restaurant: the dish's road from the sea to the belt. The boss is
// steered only by the stick and by standing still: he fishes at the first fishing place until
// the full crate puts him to sleep, carries the catch to the first chef, cooks, and the dishes
// ride the belt; a full belt makes him hold the finished dish until an empty plate passes.
// Then the restaurant is opened again on the same store and every pile is rebuilt as it was.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>

// The carried pile is complete before the figures that hold one.
#include "game/stacks/Stack.h"

#include "engine/physics/TriggerZone.h"
#include "engine/prefs/SaveCipherKey.h"
#include "engine/scene/GameObject.h"
#include "game/characters/HireWorkerController.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ServingWorkerController.h"
#include "game/core/GameManager.h"
#include "game/effects/Effect.h"
#include "game/save/SaveCodec.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/stacks/ChairDishObjectStack.h"
#include "game/stacks/CookObjectStack.h"
#include "game/stacks/FishObjectStack.h"
#include "game/stacks/MoneyObjectStack.h"
#include "game/stacks/ObjectStack.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/CounterSeat.h"
#include "game/stations/FishingSeat.h"
#include "game/stations/Sushibar_Conveyor.h"
#include "game/stations/Sushibar_ConveyorBelt.h"
#include "game/stations/Sushibar_FoodObject_Conveyor.h"
#include "support/GameHarness.h"
#include "support/StickPilot.h"

namespace sakanova {
namespace {

using engine::Vec2;
using engine::Vec3;

// A game on an on-disk store in `dir`, so a second session reads what the first one wrote.
std::unique_ptr<test::GameHarness> OpenOn(const std::filesystem::path& dir) {
    return test::GameHarness::OnDisk(dir.string());
}

// Writes the first restaurant's record as a real save holds it.
void PutStageRecord(test::GameHarness& h, const std::string& json) {
    auto encoded = SaveCodec::Encode(nlohmann::ordered_json::parse(json), engine::SaveCipherKey::Get());
    ASSERT_TRUE(encoded.has_value());
    h.engine().prefs().SetString(UserDataManager::StageKey(0), *encoded);
}

Sushibar_ConveyorBelt* BeltOf(Stage* stage) {
    auto* bar =
        dynamic_cast<Sushibar_Conveyor*>(stage->sushibars.empty() ? nullptr : stage->sushibars[0].Get());
    return bar ? bar->m_sushibarRail.Get() : nullptr;
}

int DishesOnBelt(Stage* stage) {
    Sushibar_ConveyorBelt* belt = BeltOf(stage);
    if (!belt) return -1;
    return static_cast<int>(std::count_if(belt->m_conveyorObjects.begin(), belt->m_conveyorObjects.end(),
                                          [](Sushibar_FoodObject_Conveyor* s) { return !s->IsEmpty(); }));
}

// Where a carrier stands to use a station pile: its stand point, or the middle of its zone.
Vec3 StandPoint(ObjectStack* pile) {
    for (engine::Transform* c : pile->transform()->children())
        if (c->gameObject()->name() == "StandPoint") return c->position();
    auto* zone = pile->gameObject()->GetComponent<engine::TriggerZone>();
    Vec3 p = pile->transform()->TransformPoint(zone ? zone->center : Vec3(0));
    return Vec3(p.x, 0, p.z);
}

// The save counts a dish on the bar until it is eaten up: those riding the belt and those
// being eaten at the chairs.
int DishesOnBar(Stage* stage) {
    int eating = 0;
    for (const auto& chair : stage->chairSeats)
        if (chair.Get() && chair->EatingSushiType != PickupObjectType::None) ++eating;
    return DishesOnBelt(stage) + eating;
}

// The first restaurant as a save holds it after the first steps: the first fishing place, the
// first bar section (chef seat 1, chairs 1 to 4) and the counter bought, the fishing storage
// upgrade at level 2 (a crate of five). The belt carries one dish less than it has slots, a
// customer sits on the first chair, and the
// counter pile holds seven bundles. Every chair's plate pile is full, so the customers who come
// in once the first dish is cooked let every dish pass.
constexpr int kBeltSlots = 23;  // a bar of level 1
constexpr int kCounterBundles = 7;

std::string DishRoadRecord() {
    std::string rail;
    for (int i = 0; i < kBeltSlots - 1; ++i)
        rail += (i ? ", " : "") + std::to_string(static_cast<int>(PickupObjectType::Sushi01));
    return R"({"StageLv": 3, "OpenInteractionList": [1, 11, 21, 111], "MoneyStackCount": )" +
           std::to_string(kCounterBundles) + R"(, "RailFoodList": [)" + rail +
           R"(], "SushibarCustomerList": [300], "DishStackList": [10, 10, 10, 10]})";
}

int Count(const std::vector<std::string>& cues, const std::string& cue) {
    return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
}

// What the restaurant holds, pile by pile: the numbers the save must bring back.
struct PileCase {
    const char* what;
    std::function<int(Stage*)> count;
    // What the rebuilt pile can show; the save keeps the rest for later.
    int room = std::numeric_limits<int>::max();
};

// A chef's raw items are the pile and the item on the board: the board is not saved, so a
// reload puts that item back on the pile.
int RawAtChef(ChefSeat* chef) {
    return chef->StackCount() + (chef->IsCooking() ? 1 : 0);
}

const std::vector<PileCase>& PileCases() {
    static const std::vector<PileCase> cases = {
        {"fish at fishing place 1",
         [](Stage* s) { return (*s->fishingSeatDictionary.Find(1))->StackCount(); }},
        {"raw fish at chef seat 1", [](Stage* s) { return RawAtChef(*s->chefSeatDictionary.Find(1)); }},
        // A dish being eaten is still the bar's in the save; on a full belt it waits in the list.
        {"dishes on the bar", [](Stage* s) { return DishesOnBar(s); }, kBeltSlots},
        {"plates at chair 1", [](Stage* s) { return s->chairSeats[0]->m_dishStack->StackCount(); }},
        {"plates at chair 2", [](Stage* s) { return s->chairSeats[1]->m_dishStack->StackCount(); }},
        {"bundles on the counter pile",
         [](Stage* s) { return (*s->counterSeatDictionary.Find(1))->StackCount(); }},
    };
    return cases;
}

class DishRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        // Its own folder per test: the runner plays tests side by side.
        dir = std::filesystem::temp_directory_path() /
              ("sakanova-dishroad-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override {
        h.reset();
        std::filesystem::remove_all(dir);
    }
    // A new session on the store; the first one writes the save record first.
    Stage* Open(const std::string& record) {
        h.reset();
        h = OpenOn(dir);
        if (!record.empty()) PutStageRecord(*h, record);
        h->Start();
        if (!h->RunUntilInGame()) return nullptr;
        return GameManager::instance()->CurrentStage;
    }
    std::vector<std::string>& Played() { return h->engine().services().audio->played; }

    // The whole road, checked on the way.
    void PlayTheRoad(Stage* stage);

    std::filesystem::path dir;
    std::unique_ptr<test::GameHarness> h;
};

void DishRoad::PlayTheRoad(Stage* stage) {
    // The road is the boss's alone: the extra fisher, cook and server, who would work the same
    // crate, tray and seats whenever he leaves them, are dismissed first.
    std::vector<engine::ObjectRef<HumanController>> staff = NPCGenerateManager::instance()->m_useNpcList;
    for (const auto& ref : staff) {
        if (auto* worker = dynamic_cast<HireWorkerController*>(ref.Get())) worker->Fire();
        if (auto* server = dynamic_cast<ServingWorkerController*>(ref.Get())) server->Fire();
    }
    UserDataManager* save = UserDataManager::instance();
    FishingSeat* seat = *stage->fishingSeatDictionary.Find(1);
    ChefSeat* chef = *stage->chefSeatDictionary.Find(1);
    Sushibar_ConveyorBelt* belt = BeltOf(stage);
    ASSERT_NE(belt, nullptr);
    ASSERT_EQ(belt->dishCount, kBeltSlots);
    ASSERT_EQ(DishesOnBelt(stage), kBeltSlots - 1) << "the saved dishes are back on the belt";
    ASSERT_EQ(FishingSeat::StorageCapacity(), 5.0f) << "the bought storage upgrade";
    test::StickPilot boss(*h, stage);

    // Standing on the fishing seat for its InteractionTime seats him.
    ASSERT_TRUE(boss.WalkTo({seat->transform()->position()}, 20));
    ASSERT_TRUE(h->RunUntil([&] { return seat->State() == ObjectInteractionStayState::Stay; }, 1, "seated"));
    EXPECT_EQ(seat->Worker.Get(), boss.player());
    EXPECT_EQ(boss.player()->CharacterState(), CharacterState::Fishing);

    // He fishes until the crate of five is full; the fifth fish puts him to sleep.
    ASSERT_TRUE(h->RunUntil([&] { return seat->StackCount() == 5; }, 60, "five fish in the crate"));
    h->RunFor(0.1);
    EXPECT_EQ(seat->StackCount(), 5) << "no sixth fish";
    EXPECT_TRUE(seat->m_daze);
    EXPECT_EQ(boss.player()->CharacterState(), CharacterState::Daze);
    EXPECT_NE(seat->m_sleepEffect.Get(), nullptr);
    EXPECT_EQ(save->GetFishingObjectCount(1), 5);
    EXPECT_EQ(Count(Played(), "Catch"), 5);

    // A push of the stick stands him up; he takes four fish (all he can carry) from the crate.
    boss.Tilt({0, -1}, 0.3);
    EXPECT_NE(seat->Worker.Get(), boss.player());
    EXPECT_EQ(seat->m_sleepEffect.Get(), nullptr);
    ASSERT_TRUE(boss.WalkTo({StandPoint(seat->ObjectStack())}, 10));
    ASSERT_TRUE(
        h->RunUntil([&] { return boss.player()->Stack()->StackCount() == 4; }, 5, "four fish carried"));
    EXPECT_EQ(seat->StackCount(), 1);
    EXPECT_EQ(save->GetFishingObjectCount(1), 1);

    // Back on the seat the crate has room: he is awake and fishing again. Then he stands up.
    ASSERT_TRUE(boss.WalkTo({seat->transform()->position()}, 10));
    ASSERT_TRUE(h->RunUntil(
        [&] {
            return seat->Worker.Get() == boss.player() && seat->State() == ObjectInteractionStayState::Stay;
        },
        1, "seated again"));
    EXPECT_EQ(boss.player()->CharacterState(), CharacterState::Fishing);
    EXPECT_FALSE(seat->m_daze);
    EXPECT_EQ(seat->m_sleepEffect.Get(), nullptr);
    boss.Tilt({0, -1}, 0.3);

    // Round the kitchen shelf to the chef's tray: the four fish drop onto it one by one.
    int rawBefore = RawAtChef(chef);
    int drops = Count(Played(), "Drop");
    ASSERT_TRUE(boss.WalkTo({Vec3(8.3f, 0, 4.6f), Vec3(8.3f, 0, 2.3f), StandPoint(chef->ObjectStack())}, 30));
    ASSERT_TRUE(
        h->RunUntil([&] { return boss.player()->Stack()->StackCount() == 0; }, 5, "the fish dropped"));
    EXPECT_EQ(RawAtChef(chef), rawBefore + 4);
    EXPECT_EQ(Count(Played(), "Drop"), drops + 4);

    // On the chef seat he cooks (taking over from the extra cook when it is there); the dish
    // rides on the last empty slot and fills the belt.
    ASSERT_TRUE(boss.WalkTo({chef->transform()->position()}, 10));
    ASSERT_TRUE(h->RunUntil(
        [&] {
            return chef->Worker.Get() == boss.player() && chef->State() == ObjectInteractionStayState::Stay;
        },
        3, "the boss at chef seat 1"));
    EXPECT_EQ(boss.player()->CharacterState(), CharacterState::Cook);
    ASSERT_TRUE(h->RunUntil([&] { return DishesOnBelt(stage) == kBeltSlots; }, 20, "a dish on the belt"))
        << DishesOnBelt(stage) << " dishes, cook time " << chef->m_cookTime << ", done "
        << chef->cookingComplete;
    EXPECT_EQ(save->GetFoodList().size(), static_cast<size_t>(kBeltSlots));
    EXPECT_GT(Count(Played(), "Chop"), 0);

    // With every slot filled the next dish waits on the board, the cook holding it, for longer
    // than the belt takes to go round once.
    ASSERT_TRUE(h->RunUntil([&] { return chef->cookingComplete; }, 10, "the next dish done"));
    int rawHeld = RawAtChef(chef);
    h->RunFor(12);
    EXPECT_TRUE(chef->cookingComplete);
    EXPECT_TRUE(chef->IsCooking()) << "the dish stays on the board";
    EXPECT_EQ(RawAtChef(chef), rawHeld) << "no next item started";
    EXPECT_EQ(DishesOnBelt(stage), kBeltSlots);
    EXPECT_EQ(boss.player()->CharacterState(), CharacterState::Cook);

    // He stands up and clears the first chair's plates round the end of the bar: its customer
    // eats the next dish passing, and the freed slot takes the held dish as it passes the chef.
    ChairSeat* chair = stage->chairSeats[0].Get();
    ASSERT_TRUE(chair->HasCustomer());
    boss.Tilt({1, 0}, 0.3);
    ASSERT_TRUE(boss.WalkTo({Vec3(9.6f, 0, 2.3f), Vec3(9.6f, 0, -3.3f), Vec3(7.5f, 0, -3.3f),
                             StandPoint(chair->m_dishStack.Get())},
                            30));
    ASSERT_TRUE(h->RunUntil([&] { return chair->m_dishStack->StackCount() <= 6; }, 5, "plates taken"));
    EXPECT_EQ(save->GetDishCount(1), chair->m_dishStack->StackCount());
    ASSERT_TRUE(h->RunUntil([&] { return DishesOnBelt(stage) < kBeltSlots; }, 20, "the customer eating"));
    EXPECT_TRUE(chef->cookingComplete) << "nobody at the seat: the dish still waits on the board";

    // Back at the seat he serves it into the first empty slot that passes, and cooks on.
    ASSERT_TRUE(boss.WalkTo({Vec3(9.6f, 0, -3.3f), Vec3(9.6f, 0, 2.3f), chef->transform()->position()}, 30));
    ASSERT_TRUE(h->RunUntil(
        [&] {
            return chef->Worker.Get() == boss.player() && chef->State() == ObjectInteractionStayState::Stay;
        },
        3, "the boss back at chef seat 1"));
    int dishes = DishesOnBelt(stage);
    ASSERT_TRUE(h->RunUntil([&] { return !chef->cookingComplete; }, 30, "the held dish served"));
    EXPECT_EQ(DishesOnBelt(stage), dishes + 1);
    EXPECT_EQ(RawAtChef(chef), rawHeld - 1) << "the next item goes on the board at once";
}

TEST_F(DishRoad, FromTheSeaToTheBeltByTheStickAlone) {
    Stage* stage = Open(DishRoadRecord());
    ASSERT_NE(stage, nullptr);
    PlayTheRoad(stage);
}

// The save round trip: after the road every pile the boss touched is rebuilt the same in a
// new session on the same store.
TEST_F(DishRoad, ANewSessionOnTheSameStoreRebuildsEveryPile) {
    Stage* stage = Open(DishRoadRecord());
    ASSERT_NE(stage, nullptr);
    PlayTheRoad(stage);
    if (HasFatalFailure()) return;
    std::vector<int> before;
    for (const PileCase& c : PileCases()) before.push_back(c.count(stage));

    int barDishes = DishesOnBar(stage);
    EXPECT_EQ(static_cast<int>(UserDataManager::instance()->GetFoodList().size()), barDishes);

    stage = Open("");
    ASSERT_NE(stage, nullptr);
    for (size_t i = 0; i < PileCases().size(); ++i)
        EXPECT_EQ(PileCases()[i].count(stage), std::min(before[i], PileCases()[i].room))
            << PileCases()[i].what;
    // A dish that was being eaten goes back on the belt; one that finds no slot leaves the save.
    EXPECT_LE(DishesOnBar(stage), barDishes);
    EXPECT_EQ(static_cast<int>(UserDataManager::instance()->GetFoodList().size()), DishesOnBar(stage))
        << "the save holds the dishes the bar holds";
}

}  // namespace
}  // namespace sakanova
