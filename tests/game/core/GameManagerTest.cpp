/*
 * Drives the game manager inside a simulated game and checks stage numbering, travel, delayed
 * calls, pause and quit notices, and the offline income popup. The usual path is to start the
 * session, replace the stage list and hooks, run time until the game step is InGame, take a
 * baseline of the log or the saves, act, and compare. The numbering and delay tests need no
 * started session. The offline test builds a new harness for each case, because the popup is
 * decided on the way into play.
 */
#include "game/core/GameManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/stage/Stage.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup_OfflineEarning.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A harness whose stages are plain objects, recording which template each one came from.
// The start builds the main scene (and its game manager) and then waits for the remote
// configuration, so the stage list and hooks are set right after it, long before a stage is built.
class GameManagerTest : public ::testing::Test {
  protected:
    // A failed ASSERT leaves this method but not the test that called it, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with gm still null.
    void Start() {
        std::string error;
        ASSERT_TRUE(h.session->Start(&error)) << error;
        gm = GameManager::instance();
        gm->stageList = {"S1", "S2", "S3"};
        // The manager calls this with the name it picked from stageList, so the recorded names
        // show which template was chosen and how often a stage was built. The returned Stage
        // belongs to an object in the scene, not to the test.
        gm->spawnStage = [this](const std::string& name) {
            spawned.push_back(name);
            return h.engine().scene().CreateObject(name)->AddComponent<Stage>();
        };
        gm->onClearInGameUI = [this] { ++uiCleared; };
    }
    // Plays with the default stage number, so S1 is the first entry in spawned once this returns.
    void StartAndPlay() {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(h.RunUntil([this] { return gm->gameStep == GameStep::InGame; }, 30,
                               "the first stage to be in play"));
    }
    // The cast to a reference throws if the harness runs on another kind of store. Tests compare
    // two readings of the counter, since the start may already have written.
    int PrefsWrites() { return dynamic_cast<engine::MemoryPrefsStore&>(h.engine().prefs()).writes(); }
    // Log lines written since `from` lines were there.
    static std::vector<std::string> LinesSince(size_t from) {
        // The log is copied, and from is held to its size: with 40 asked for and 35 lines present
        // the result is empty instead of a range that starts past the end.
        auto all = engine::Log::Lines();
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }

    test::GameHarness h;
    GameManager* gm = nullptr;
    std::vector<std::string> spawned;
    int uiCleared = 0;
};

// ---------------------------------------------------------------------------------------------
// Stage numbers

TEST_F(GameManagerTest, StageNumbersAboveTheTemplateCountWrapForTemplatesButNotForSaves) {
    // The arithmetic needs no running session, so the manager is fetched straight from the
    // harness's scene.
    gm = GameManager::instance();
    struct Case {
        // Stage numbers count from 1, while both results count from 0. The template index is
        // (stageNo - 1) modulo templates and the saved value is plain stageNo - 1: stage 12 with 5
        // templates gives 11 % 5 = 1 for the template and 11 for the save.
        int templates, stageNo, real, forSave;
    } cases[] = {
        {3, 1, 0, 0}, {3, 3, 2, 2}, {3, 4, 0, 3},   {3, 5, 1, 4},      {3, 7, 0, 6},
        {1, 1, 0, 0}, {1, 9, 0, 8}, {5, 12, 1, 11}, {5, 1000, 4, 999},
    };
    for (const auto& c : cases) {
        gm->stageList.assign(static_cast<size_t>(c.templates), "S");
        gm->CurrentStageNo = c.stageNo;
        EXPECT_EQ(gm->StageListCount(), c.templates);
        EXPECT_EQ(gm->CurrentStageNo_Real(), c.real) << c.templates << " templates, stage " << c.stageNo;
        EXPECT_EQ(gm->CurrentStageNo_ForSave(), c.forSave)
            << c.templates << " templates, stage " << c.stageNo;
    }
}

TEST_F(GameManagerTest, AStageNumberAboveTheTemplateCountBuildsTheWrappedTemplate) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Set between the start and the building of the first stage, so the first build already sees
    // it. With three templates (5 - 1) % 3 = 1, which is S2, while the number itself stays 5.
    gm->CurrentStageNo = 5;
    ASSERT_TRUE(h.RunUntil([this] { return gm->gameStep == GameStep::InGame; }, 30, "stage 5 to be in play"));
    EXPECT_THAT(spawned, ElementsAre("S2"));
    EXPECT_EQ(gm->CurrentStageNo, 5);
    EXPECT_EQ(gm->CurrentStageNo_ForSave(), 4);
}

TEST_F(GameManagerTest, NoStageTemplatesIsReportedAndNeverCrashes) {
    ASSERT_NO_FATAL_FAILURE(Start());
    gm->stageList.clear();  // content that lost its stages while the game was starting
    h.RunFor(15);
    // With nothing to build, the manager has to stay in the loading step; reaching InGame here
    // would mean play without a stage.
    EXPECT_EQ(gm->gameStep, GameStep::Loading);
    EXPECT_THAT(spawned, IsEmpty());
    auto lines = engine::Log::Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("no stage templates") != std::string::npos;
    }));
}

// ---------------------------------------------------------------------------------------------
// Travel

TEST_F(GameManagerTest, TravelToTheStageInPlayDoesNothingAtAll) {
    StartAndPlay();
    // The three baselines are taken after the stage is in play, so what the start logged, saved or
    // scheduled does not count against the call.
    size_t lines = engine::Log::Lines().size();
    int writes = PrefsWrites();
    size_t pending = h.engine().scheduler().Pending();

    gm->Travel(gm->CurrentStageNo);

    EXPECT_THAT(LinesSince(lines), IsEmpty());
    EXPECT_EQ(PrefsWrites(), writes) << "no save";
    EXPECT_EQ(h.engine().scheduler().Pending(), pending) << "no stage rebuild scheduled";
    EXPECT_EQ(gm->gameStep, GameStep::InGame);
    EXPECT_EQ(UIManager::instance()->CurrentUI(), UIType::InGame);
    EXPECT_EQ(uiCleared, 0);
    // The checks above cover the moment of the call. Running on gives a rebuild that was merely
    // delayed the time to show up as a second name in spawned.
    h.RunFor(2);
    EXPECT_THAT(spawned, ElementsAre("S1"));
    EXPECT_EQ(gm->gameStep, GameStep::InGame);
}

TEST_F(GameManagerTest, TravelToAnotherStageRebuildsItThroughTheLoadingStep) {
    StartAndPlay();
    // A raw pointer could not be tested after the object is destroyed, and gm->CurrentStage will
    // no longer lead to it. The ObjectRef turns false once its object is gone.
    engine::ObjectRef<engine::GameObject> oldStage(gm->CurrentStage->gameObject());

    gm->Travel(2);

    // No time has run since Travel, so everything up to the wait below has to happen inside the
    // call itself: the step change, the loading screen, the removal of the old stage and the new
    // number in the user data. Just the building of the new stage is left for later.
    EXPECT_EQ(gm->gameStep, GameStep::Loading);
    EXPECT_EQ(UIManager::instance()->CurrentUI(), UIType::Loading);
    EXPECT_EQ(uiCleared, 1);
    EXPECT_FALSE(oldStage) << "the old stage is gone before the new one is built";
    EXPECT_EQ(UserDataManager::instance()->CurrentStageNo(), 2);
    ASSERT_TRUE(h.RunUntil([this] { return gm->gameStep == GameStep::InGame; }, 5, "the second stage"));
    EXPECT_THAT(spawned, ElementsAre("S1", "S2"));
    EXPECT_EQ(gm->CurrentStageNo, 2);
    EXPECT_EQ(UIManager::instance()->CurrentUI(), UIType::InGame);
}

// ---------------------------------------------------------------------------------------------
// Delay

TEST_F(GameManagerTest, DelayCallsBackOnlyIfItsOwnerStillExists) {
    struct Case {
        const char* what;
        bool withOwner;
        bool destroyOwnerHalfway;
        // Expected number of calls after the full wait. A missing owner counts as no condition at
        // all, so that callback still runs, unlike one whose owner was destroyed.
        int expectedCalls;
    } cases[] = {
        {"owner alive", true, false, 1},
        {"owner destroyed during the wait", true, true, 0},
        {"no owner", false, false, 1},
    };
    for (const auto& c : cases) {
        engine::GameObject* owner = c.withOwner ? h.engine().scene().CreateObject("owner") : nullptr;
        int calls = 0;
        // The callback holds a reference to this pass's calls, so the delay must be over before
        // the pass ends. The two runs add up to 2 seconds against a delay of 1, which leaves
        // nothing pending for the next case.
        GameManager::Delay(owner, 1.0f, [&] { ++calls; });
        h.RunFor(0.5);
        EXPECT_EQ(calls, 0) << c.what;
        // Happens at half of the delay, so the owner existed when the delay was requested and is
        // missing when it falls due.
        if (c.destroyOwnerHalfway) h.engine().scene().Destroy(owner);
        h.RunFor(1.5);
        EXPECT_EQ(calls, c.expectedCalls) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------
// Pause and quit

TEST_F(GameManagerTest, PauseResumeAndQuitAreLoggedAndToldToEveryListener) {
    StartAndPlay();
    std::vector<std::string> heard;
    int first = gm->AddPauseReceiver([&](bool p) { heard.push_back(std::string("a:") + (p ? "T" : "F")); });
    // Declared before the lambda and captured by reference, because the id is known only after
    // AddPauseReceiver returns, yet the callback needs it to remove itself.
    int selfRemoving = 0;
    selfRemoving = gm->AddPauseReceiver([&](bool p) {
        heard.push_back(std::string("once:") + (p ? "T" : "F"));
        // Removes a receiver while the manager is still going through its receivers. The third
        // one, added after it, must still hear the same notice, which the expected c:T in the
        // first step proves.
        gm->RemovePauseReceiver(selfRemoving);
    });
    gm->AddPauseReceiver([&](bool p) { heard.push_back(std::string("c:") + (p ? "T" : "F")); });

    // The steps build on each other and must keep their order: the self-removing receiver is gone
    // after the pause, and the first one leaves before the quit, so the quit reaches c alone.
    // Quitting is announced to receivers as a pause with true.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* line;
        std::vector<std::string> heard;
    } steps[] = {
        {"pause", [&] { h.engine().NotifyPause(true); }, "Pause : True", {"a:T", "once:T", "c:T"}},
        {"resume", [&] { h.engine().NotifyPause(false); }, "Pause : False", {"a:F", "c:F"}},
        {"first listener leaves, then quit",
         [&] {
             gm->RemovePauseReceiver(first);
             // What the analytics manager stores on quit is its own; the game manager stores nothing.
             h.engine().scene().DestroyImmediate(AnalyticsManager::instance()->gameObject());
             h.engine().NotifyQuit();
         },
         "Pause : True",
         {"c:T"}},
    };
    for (auto& s : steps) {
        heard.clear();
        // Both baselines are renewed for each step, so a line logged by the earlier pause cannot
        // satisfy the quit, which expects the same text.
        size_t lines = engine::Log::Lines().size();
        int writes = PrefsWrites();
        s.act();
        auto logged = LinesSince(lines);
        EXPECT_EQ(std::count(logged.begin(), logged.end(), s.line), 1) << s.what;
        EXPECT_EQ(heard, s.heard) << s.what;
        // The row's label selects this check. Renaming the last row so that it no longer ends in
        // quit would silently drop it.
        if (std::string(s.what).ends_with("quit")) {
            EXPECT_EQ(PrefsWrites(), writes) << "quit saves nothing itself";
        }
    }
}

TEST_F(GameManagerTest, NoticesAfterTheGameManagerIsGoneAreIgnored) {
    StartAndPlay();
    h.engine().scene().DestroyImmediate(gm->gameObject());
    // Counted after the destruction, so lines logged by the teardown itself are left out. From
    // here on gm points to a destroyed component and must not be used.
    size_t lines = engine::Log::Lines().size();
    h.engine().NotifyPause(true);
    h.engine().NotifyQuit();
    EXPECT_THAT(LinesSince(lines), IsEmpty());
}

// ---------------------------------------------------------------------------------------------
// Offline earnings

TEST(GameManagerOfflineIncome, ThePopupOpensOnlyForEnoughMinutesAwayAndSomeIncome) {
    // The seconds away are chosen so that the start's own few seconds never complete another
    // minute: 30 seconds stays below 60, and 4 minutes stays below the floor of 5.
    struct Case {
        const char* what;
        int64_t secondsAway;  // before the start; the start itself takes under ten seconds
        int minMinutes;
        int64_t income;
        bool popup;
        int minutesAsked;  // -1: the income is not even asked for
    } cases[] = {
        {"half a minute away", 30, 1, 500, false, -1},
        {"one minute away", 60, 1, 500, true, 1},
        {"two hours away", 2 * 3600, 1, 750, true, 120},
        {"two hours away, nothing earned", 2 * 3600, 1, 0, false, 120},
        {"four minutes with a five-minute floor", 4 * 60, 5, 500, false, -1},
        {"five minutes with a five-minute floor", 5 * 60, 5, 500, true, 5},
        {"clock moved back an hour", -3600, 1, 500, false, -1},
    };
    for (const auto& c : cases) {
        test::GameHarness h;
        int64_t now = h.engine().clock().NowLocalMs();
        std::string error;
        ASSERT_TRUE(h.session->Start(&error)) << error;
        auto* gm = GameManager::instance();
        VariableManager::instance()->IncomeTimeMinMinute = c.minMinutes;
        // Stays -1 unless the hook runs, which tells an absence that was too short from one that
        // was long enough but earned nothing, where 120 minutes are asked for and no popup
        // follows.
        int asked = -1;
        gm->offlineIncome = [&](int minutes) {
            asked = minutes;
            return c.income;
        };
        // Has to be in place before the stage comes into play, because the absence is measured by
        // then. A negative secondsAway puts the last visit in the future, as a clock moved back
        // would.
        UserDataManager::instance()->SetLastConnectTime(
            engine::WallClock::FromMs(now - c.secondsAway * 1000));
        UIManager::instance()->OpenPopup(PopupType::Option);  // an earlier popup is closed first
        ASSERT_TRUE(h.RunUntil([] { return GameManager::instance()->gameStep == GameStep::InGame; }, 30,
                               "the stage to be in play"));
        EXPECT_EQ(asked, c.minutesAsked) << c.what;
        if (c.popup) {
            EXPECT_EQ(UIManager::instance()->OpenedPopup(), PopupType::Income) << c.what;
            EXPECT_EQ(UIManager::instance()->GetPopup<UIPopup_OfflineEarning>()->earned, c.income) << c.what;
            EXPECT_FALSE(UIManager::instance()->PopupShown(PopupType::Option)) << c.what;
        } else {
            EXPECT_NE(UIManager::instance()->OpenedPopup(), PopupType::Income) << c.what;
        }
    }
}

}  // namespace
}  // namespace sakanova
