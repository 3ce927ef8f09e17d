// The golden runs: the self-playing boss plays the first restaurant from a new save, one run
// per folder under tests/golden/ (its name gives the seed and the game minutes). Every save
// record, pretty-printed, and the run's counters must match the folder's files line for line,
// so any change to how the game plays shows up as a reviewed diff (scripts/update-golden.sh
// writes new ones on purpose). The run also keeps its books: every coin earned and spent is
// accounted for, no item is in a pool and in play at once, and the stored save matches the
// restaurant every five minutes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/prefs/SaveCipherKey.h"
#include "engine/scene/FieldInfo.h"
#include "engine/scene/Scene.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/autoplay/GoldenRun.h"
#include "game/characters/HumanController.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/save/SaveCodec.h"
#include "game/session/LastVisitClock.h"
#include "game/session/SaveConsistency.h"
#include "game/session/StageArrivalSave.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/Stack.h"
#include "support/GameHarness.h"
#include "support/TextDiff.h"

namespace sakanova {
namespace {

using test::GoldenRun;

constexpr const char* kGoldenDir = SAKANOVA_SOURCE_DIR "/tests/golden";

// The golden text of a record or of the counters: as `sakanova-cli save dump` prints it, two
// spaces a level, keys in the record's own order, one value per line.
template <typename Json>
std::string GoldenText(const Json& json) {
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void ExpectSameText(const GoldenRun& run, const std::string& file, const std::string& got) {
    std::string want;
    if (!run.Read(file, &want)) {
        ADD_FAILURE() << run.path << "/" << file << ": missing; the run ends with\n"
                      << test::FirstDifference("", got) << "(scripts/update-golden.sh writes it)";
        return;
    }
    std::string diff = test::FirstDifference(want, got);
    EXPECT_TRUE(diff.empty()) << run.path << "/" << file << " differs from the run (- golden, + run; "
                              << "scripts/update-golden.sh if meant):\n"
                              << diff;
}

void ExpectBooksKept(test::GameHarness& h) {
    // Every rise of the money is a collected bundle, the time away or a video; every fall a
    // payment into a spot.
    const PlayStats& s = PlayStats::Current();
    EXPECT_EQ(s.moneyEarned, s.bundlesCollected * VariableManager::instance()->MoneyPerBundle +
                                 s.offlineMoney + s.videoMoney);
    EXPECT_EQ(s.moneySpent, s.paidIntoSpots);

    // Nothing is both waiting in a pool and in play: not in the use list, not on a pile.
    PickupObjectManager* pool = PickupObjectManager::instance();
    std::set<uint64_t> pooled;
    for (const auto& [type, list] : pool->pickupObjectDictionary)
        for (const auto& ref : list)
            if (ref.Get()) pooled.insert(ref.id());
    for (const auto& ref : pool->useList)
        EXPECT_FALSE(ref.Get() && pooled.count(ref.id())) << "item " << ref.id() << " is pooled and in use";
    for (Stack* pile : h.engine().scene().FindObjectsOfType<Stack>(true))
        for (PickupObject* item : pile->stackList)
            EXPECT_FALSE(item && pooled.count(item->id()))
                << "item " << item->id() << " is pooled and on the pile " << pile->gameObject()->name();
}

// Where a walking figure comes closest to a seated one (customers on chairs, workers at their
// stations): by how much it keeps out of the seated figure's place, its own half-width
// included (negative: it stands in it). The walkers steer round seated figures, so they keep
// their whole width out.
struct SeatedOverlap {
    float worst = 1e9f;
    std::string who;

    void Sample(engine::Scene& scene, long long frame) {
        std::vector<const engine::NavAgent*> seated, walking;
        for (const engine::NavAgent* a : scene.FindObjectsOfType<engine::NavAgent>()) {
            const HumanController* human = a->GetComponent<HumanController>();
            const CharacterState state = human ? human->CharacterState() : CharacterState::Idle;
            if (!a->canMove() && state != CharacterState::Idle && state != CharacterState::Move)
                seated.push_back(a);
            else if (a->canMove() && a->isOnNavMesh())
                walking.push_back(a);
        }
        for (const engine::NavAgent* w : walking)
            for (const engine::NavAgent* s : seated) {
                const engine::Vec3 d = w->transform()->position() - s->transform()->position();
                const float out = std::hypot(d.x, d.z) - s->radius - w->radius / 2;
                if (out < worst) {
                    worst = out;
                    who = w->gameObject()->name() + " by the seated " + s->gameObject()->name() +
                          " at frame " + std::to_string(frame);
                }
            }
    }
};

class AutoplayGolden : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(AutoplayGolden, EndsWithTheCheckedInRecordsAndCountersAndKeepsTheBooks) {
    const GoldenRun& golden = GetParam();
    ASSERT_TRUE(golden.error.empty()) << golden.error;

    // A later restaurant is played from the save a fresh arrival leaves there, on disk as
    // `sakanova-cli play --stage` writes it; the first from a new save in memory.
    std::unique_ptr<test::GameHarness> owned;
    std::string dataDir;
    if (golden.stage > 1) {
        dataDir = ::testing::TempDir() + "sakanova-golden-" + golden.name + "-" + std::to_string(getpid());
        std::filesystem::remove_all(dataDir);
        std::string why;
        ASSERT_TRUE(StageArrivalSave::Write("", dataDir, golden.stage, &why, SAKANOVA_SOURCE_DIR "/content"))
            << why;
        owned = test::GameHarness::OnDisk(dataDir, golden.seed);
    } else {
        owned = std::make_unique<test::GameHarness>(golden.seed);
    }
    test::GameHarness& h = *owned;
    h.Start();
    LastVisitClock::Continue(*h.clockPtr);  // as `sakanova-cli play` does
    AutoplayRun run(*h.session, h.clockPtr, golden.seed);
    const long long frames = golden.minutes * 3600LL;
    auto started = std::chrono::steady_clock::now();
    // Every five minutes the stored save must describe the restaurant in play: a restart at
    // any of those moments would build the same one.
    // Twice a second, no walking figure stands inside a seated one.
    SeatedOverlap overlap;
    auto frame = [&] {
        run.Frame();
        if (run.Frames() % 30 == 0) overlap.Sample(h.engine().scene(), run.Frames());
    };
    for (int minute = 5; minute <= golden.minutes; minute += 5) {
        while (run.Frames() < minute * 3600LL) frame();
        for (const std::string& difference : SaveConsistency::CheckStored(h.engine().prefs()))
            ADD_FAILURE() << "minute " << minute << ": " << difference;
    }
    while (run.Frames() < frames) frame();
    std::printf("closest walker to a seated figure: %.3f (%s)\n", overlap.worst, overlap.who.c_str());
    EXPECT_GE(overlap.worst, 0.0f) << overlap.who << " stood inside the seated figure";
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("golden run %s: %d game minutes in %.1f s\n", golden.name.c_str(), golden.minutes, wall);
    ASSERT_TRUE(h.session->InGame());
    ExpectBooksKept(h);
    // The run ends as the headless runner ends it, as the game ends when it is closed.
    h.engine().NotifyQuit();
    // Twenty minutes are enough to see the boss at work; a shorter run may not get that far.
    if (golden.minutes >= 20) {
        EXPECT_GT(PlayStats::Current().bundlesCollected, 0) << "the boss collected nothing";
        EXPECT_GT(PlayStats::Current().spotsOpened, 4) << "the script barely moved";
    }

    // Each stored record against its file, and no file for a record the run does not have.
    std::vector<std::string> keys = h.engine().prefs().Keys();
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        std::string why;
        auto json = SaveCodec::DecodeJson(h.engine().prefs().Get(key).value_or(""),
                                          engine::SaveCipherKey::Get(), &why);
        if (!json) {
            ADD_FAILURE() << "the record " << key << " cannot be read back: " << why;
            continue;
        }
        ExpectSameText(golden, key + ".json", GoldenText(*json));
    }
    for (const std::string& name : golden.RecordNames()) {
        EXPECT_TRUE(std::count(keys.begin(), keys.end(), name))
            << golden.path << "/" << name << ".json: the run stores no record " << name;
    }
    ExpectSameText(golden, GoldenRun::kCounters, GoldenText(run.Counters()));
    owned.reset();
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
}

// gtest names take letters, digits and underscores only.
std::string RunTestName(const ::testing::TestParamInfo<GoldenRun>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name.empty() ? "run" + std::to_string(info.index) : name;
}

INSTANTIATE_TEST_SUITE_P(Runs, AutoplayGolden, ::testing::ValuesIn(GoldenRun::Find(kGoldenDir)), RunTestName);

// The folder names and the failure excerpts a reviewer reads.
struct NameCase {
    const char* name;
    bool ok;
    uint64_t seed;
    int minutes;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class GoldenRunName : public ::testing::TestWithParam<NameCase> {};

TEST_P(GoldenRunName, GivesTheSeedAndMinutesOrSaysWhatIsWrong) {
    const NameCase& c = GetParam();
    uint64_t seed = 0;
    int minutes = 0;
    std::string why;
    ASSERT_EQ(GoldenRun::ParseName(c.name, &seed, &minutes, &why), c.ok) << c.name << ": " << why;
    if (c.ok) {
        EXPECT_EQ(seed, c.seed);
        EXPECT_EQ(minutes, c.minutes);
    } else {
        EXPECT_FALSE(why.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenRunName,
                         ::testing::Values(NameCase{"autoplay-seed1-20min", true, 1, 20},
                                           NameCase{"autoplay-seed42-1min", true, 42, 1},
                                           NameCase{"autoplay-stage2-seed3-5min", true, 3, 5},
                                           NameCase{"autoplay-stage0-seed3-5min", false, 0, 0},
                                           NameCase{"autoplay-stage-seed3-5min", false, 0, 0},
                                           NameCase{"autoplay-seed1-20", false, 0, 0},
                                           NameCase{"autoplay-seed1-0min", false, 0, 0},
                                           NameCase{"autoplay-seed1-601min", false, 0, 0},
                                           NameCase{"autoplay-seedx-20min", false, 0, 0},
                                           NameCase{"autoplay-seed-20min", false, 0, 0},
                                           NameCase{"autoplay-seed1-2-3min", false, 0, 0},
                                           NameCase{"autoplay-seed1234567890-5min", false, 0, 0},
                                           NameCase{"seed1-20min", false, 0, 0}));

TEST(GoldenDiff, NamesTheFirstDifferingLinesWithContext) {
    std::string want = "{\n  \"a\": 1,\n  \"b\": 2,\n  \"c\": 3,\n  \"d\": 4,\n  \"e\": 5\n}\n";
    EXPECT_EQ(test::FirstDifference(want, want), "");

    std::string changed = "{\n  \"a\": 1,\n  \"b\": 2,\n  \"c\": 30,\n  \"d\": 4,\n  \"e\": 5\n}\n";
    EXPECT_EQ(test::FirstDifference(want, changed),
              "@@ -4,1 +4,1 @@\n  {\n    \"a\": 1,\n    \"b\": 2,\n-   \"c\": 3,\n+   \"c\": 30,\n"
              "    \"d\": 4,\n    \"e\": 5\n  }\n");

    std::string added = "{\n  \"a\": 1,\n  \"x\": 0,\n  \"b\": 2,\n  \"c\": 3,\n  \"d\": 4,\n  \"e\": 5\n}\n";
    EXPECT_EQ(
        test::FirstDifference(want, added),
        "@@ -3,0 +3,1 @@\n  {\n    \"a\": 1,\n+   \"x\": 0,\n    \"b\": 2,\n    \"c\": 3,\n    \"d\": 4,\n");

    std::string cut = "{\n  \"a\": 1\n}\n";
    std::string excerpt = test::FirstDifference(want, cut, 2);
    EXPECT_NE(excerpt.find("-   \"a\": 1,\n"), std::string::npos) << excerpt;
    EXPECT_NE(excerpt.find("- ... "), std::string::npos) << "a long stretch is cut short:\n" << excerpt;
}

}  // namespace
}  // namespace sakanova
