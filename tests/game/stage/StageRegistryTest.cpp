// Filing the spots at assembly: each kind of interaction under its own key, a repeated key
// logged with its fixed text while the first spot keeps it.
#include <gtest/gtest.h>

#include <functional>

#include "game/progress/HireInteraction.h"
#include "game/progress/ObjectInteractionCounter.h"
#include "game/progress/ObjectInteractionDishWasher.h"
#include "game/progress/ObjectInteractionFishingPlace.h"
#include "game/progress/ObjectInteractionTable.h"
#include "game/progress/SushibarInteraction_Tuna.h"
#include "game/stage/StageTestSupport.h"
#include "game/stations/CounterSeat.h"
#include "game/stations/FishingSeat.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

// Two spots whose interactions claim the same key; `configure` gives both their key.
struct Duplicate {
    const char* kind;
    // Returns the spots in the order they were added, which matters because the test takes the
    // first of the pair as the one that keeps the key.
    std::function<std::pair<PayToOpen*, PayToOpen*>(test::MiniStage&)> make;
    const char* message;
    // Looks in the dictionary that belongs to this kind, so a spot filed under another kind is not
    // found.
    std::function<PayToOpen*(Stage&)> filed;  // the spot the registry holds afterwards
};

// Callers name T themselves, since a lambda argument cannot be used to deduce the type inside
// std::function<void(T*)>.
template <class T>
std::pair<PayToOpen*, PayToOpen*> Two(test::MiniStage& s, const std::function<void(T*)>& key) {
    // The spots get different numbers, 1 and 2, so the key set below is what they have in common.
    // AddSpot appends to the stage's list, which puts "First" ahead of "Second".
    auto a = s.AddSpot<T>("First", 1);
    auto b = s.AddSpot<T>("Second", 2);
    // Setting the key after AddSpot is early enough, because nothing is filed until
    // RegisterPayToOpens is called.
    key(a.second);
    key(b.second);
    // Each AddSpot result holds the spot and then its interaction; the spots are returned because
    // they are what the dictionaries store.
    return {a.first, b.first};
}

// Turns a missing key into null, so a failed lookup shows up as a failed comparison and not as a
// crash.
PayToOpen* Get(OrderedMap<int, PayToOpen*>& map, int key) {
    PayToOpen** p = map.Find(key);
    return p ? *p : nullptr;
}

TEST(StageRegistry, ARepeatedKeyIsLoggedAndTheFirstSpotKeepsIt) {
    const Duplicate cases[] = {
        {"hire spot",
         [](test::MiniStage& s) {
             // A hire key has three parts, and both spots must agree on character, upgrade type
             // and level to clash.
             return Two<HireInteraction>(s, [](HireInteraction* h) {
                 h->m_npcType = CharacterType::Cooking;
                 h->m_workerUpgradeType = WorkerUpgradeType::CookSpeedUp;
                 h->m_workerUpgradeLv = 3;
             });
         },
         "Already contains interaction : Cooking CookSpeedUp 3",
         [](Stage& st) {
             // Hire spots are filed in nested maps, by character, then upgrade type, then level,
             // so Get with its single number does not fit here.
             return *st.upgradeDictionary.Find(CharacterType::Cooking)
                         ->Find(WorkerUpgradeType::CookSpeedUp)
                         ->Find(3);
         }},
        {"fishing place",
         [](test::MiniStage& s) {
             return Two<ObjectInteractionFishingPlace>(
                 s, [](ObjectInteractionFishingPlace* f) { f->m_fishingUpgradePlaceLv = 2; });
         },
         "Already contains fishing interaction : 2", [](Stage& st) { return Get(st.fishingDictionary, 2); }},
        {"tuna table",
         [](test::MiniStage& s) {
             return Two<SushibarInteraction_Tuna>(s,
                                                  [](SushibarInteraction_Tuna* b) { b->m_sushibarNo = 1; });
         },
         "Already contains sushibar tuna interaction : 1",
         [](Stage& st) { return Get(st.sushibarTunaDictionary, 1); }},
        {"bar section",
         [](test::MiniStage& s) {
             // Key 4 is neither spot's own number, so the lookup succeeds only if filing goes by
             // the section number and not by m_no.
             return Two<SushibarInteraction>(s, [](SushibarInteraction* b) { b->m_sushibarNo = 4; });
         },
         "Already contains sushibar interaction : 4",
         [](Stage& st) { return Get(st.sushibarDictionary, 4); }},
        {"buffet table",
         [](test::MiniStage& s) {
             return Two<ObjectInteractionTable>(s, [](ObjectInteractionTable* t) { t->m_tableNo = 5; });
         },
         "Already contains table interaction : 5",
         [](Stage& st) { return Get(st.buffetTableDictionary, 5); }},
        {"counter",
         [](test::MiniStage& s) {
             return Two<ObjectInteractionCounter>(
                 s, [](ObjectInteractionCounter* c) { c->m_counterUpgradeLv = 1; });
         },
         "Already contains counter interaction : 1", [](Stage& st) { return Get(st.counterDictionary, 1); }},
        {"dish washer",
         [](test::MiniStage& s) {
             return Two<ObjectInteractionDishWasher>(
                 s, [](ObjectInteractionDishWasher* d) { d->m_dishWasherUpgradeLv = 1; });
         },
         "Already contains dishwasher interaction : 1",
         [](Stage& st) { return Get(st.dishWasherDictionary, 1); }},
    };
    // A new engine and stage for each case keep the spots of one kind out of the next kind's
    // dictionaries.
    for (const Duplicate& c : cases) {
        test::EngineFixture f;
        test::MiniStage s(f.engine);
        auto [first, second] = c.make(s);
        // MiniStage does not file its spots by itself, so the call comes here, once both keys are
        // set.
        auto duplicates = s.stage->RegisterPayToOpens();
        EXPECT_TRUE(engine::Log::Contains(c.message))
            << c.kind << ": " << ::testing::PrintToString(engine::Log::Lines());
        EXPECT_EQ(c.filed(*s.stage), first) << c.kind;
        // Two spots with one key make one report, since the spot that keeps the key is not a
        // repeat. The ASSERT also guards the [0] reads below.
        ASSERT_EQ(duplicates.size(), 1u) << c.kind;
        EXPECT_EQ(duplicates[0].message, c.message) << c.kind;
        EXPECT_EQ(duplicates[0].kept, first) << c.kind;
        EXPECT_EQ(duplicates[0].ignored, second) << c.kind;
    }
}

TEST(StageRegistry, ATunaTableIsFiledAsATunaTableNotAsAPlainBar) {
    test::EngineFixture f;
    test::MiniStage s(f.engine);
    auto [tunaSpot, tuna] = s.AddSpot<SushibarInteraction_Tuna>("Tuna", 15);
    // Both interactions take section number 1 on purpose. An empty result from RegisterPayToOpens
    // then shows that the two kinds are kept in separate dictionaries.
    tuna->m_sushibarNo = 1;
    auto [barSpot, bar] = s.AddSpot<SushibarInteraction>("Bar", 11);
    bar->m_sushibarNo = 1;
    EXPECT_TRUE(s.stage->RegisterPayToOpens().empty());
    EXPECT_EQ(Get(s.stage->sushibarTunaDictionary, 1), tunaSpot);
    EXPECT_EQ(Get(s.stage->sushibarDictionary, 1), barSpot);
}

TEST(StageRegistry, StationsAreFiledWithTheirSpotsAndSpotsWithoutAnInteractionAreLeftOut) {
    test::EngineFixture f;
    test::MiniStage s(f.engine);
    auto [fishSpot, place] = s.AddSpot<ObjectInteractionFishingPlace>("Fishing", 1);
    place->m_fishingUpgradePlaceLv = 1;
    auto* seat = s.Add<FishingSeat>("FishingSeat");
    // The seat is attached before filing, because it is filed under the key of its fishing place,
    // here 1. The till below follows the same order.
    place->m_fishingSeat.Reset(seat);
    auto [counterSpot, counter] = s.AddSpot<ObjectInteractionCounter>("Counter", 21);
    counter->m_counterUpgradeLv = 1;
    auto* till = s.Add<CounterSeat>("Till");
    counter->m_counterSeat.Reset(till);
    // Made with Add and not AddSpot, so it has no interaction. It has to be put on the stage's
    // list by hand for the registry to meet it at all.
    PayToOpen* loose = s.Add<PayToOpen>("Loose");
    s.stage->payToOpenList.emplace_back(loose);

    EXPECT_TRUE(s.stage->RegisterPayToOpens().empty());
    EXPECT_EQ(Get(s.stage->fishingDictionary, 1), fishSpot);
    EXPECT_EQ(*s.stage->fishingSeatDictionary.Find(1), seat);
    EXPECT_EQ(Get(s.stage->counterDictionary, 1), counterSpot);
    EXPECT_EQ(s.stage->Counter(1), till);
    // One fishing place and one counter make 2, so the loose spot has added nothing to either
    // dictionary.
    EXPECT_EQ(s.stage->fishingDictionary.size() + s.stage->counterDictionary.size(), 2u);
}

TEST(StageRegistry, TheShippedRestaurantFilesEverySpotWithoutARepeat) {
    test::EngineFixture f;
    // Cleared before the restaurant is built, because the constructor of Stage01 already files the
    // spots and any repeat would be logged there.
    engine::Log::Clear();
    test::Stage01 built(f.engine);
    // Stops here with the loader's error text if the template could not be built, since the checks
    // below need a stage.
    ASSERT_NE(built.stage, nullptr) << built.error;
    for (const std::string& line : engine::Log::Lines())
        EXPECT_EQ(line.find("Already contains"), std::string::npos) << line;
    EXPECT_EQ(built.stage->fishingDictionary.size(), 3u);
    EXPECT_EQ(built.stage->sushibarDictionary.size(), 3u);
    // Chairs are filed per bar section, and section 2 holds four of them.
    EXPECT_EQ(built.stage->chairSeatDictionary.Find(2)->size(), 4u);
}

}  // namespace
}  // namespace sakanova
