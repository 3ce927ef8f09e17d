/*
 * Checks on which frame the scheduler runs delayed routines. A test schedules a lambda with After,
 * steps the engine, then looks at what the lambda wrote. After takes an owner's object id (0 for
 * nobody), a delay in seconds, the routine and an optional real-time switch. Each test has a fresh
 * engine, but table-driven tests reuse it from case to case, so a case must not leave routines
 * behind for the next one.
 */
#include "engine/time/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace sakanova::engine {
namespace {

using ::testing::ElementsAre;

class SchedulerTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    SchedulerTest()
        : engine(EngineConfig{}, std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>()) {}

    Scheduler& sched() { return engine.scheduler(); }
    // Runs whole frames; returns the frame (1-based from the call) at which `flag` turned true, or 0.
    int FramesUntil(const bool& flag, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            engine.Frame(kFrame);
            if (flag) return i;
        }
        return 0;
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }

    Engine engine;
    std::vector<std::string> ran;
};

TEST_F(SchedulerTest, AWaitEndsOnTheFrameItsTimeIsReachedNotAFrameLate) {
    struct Case {
        double seconds;
        // Seconds times 60, but at least 1, since even a zero wait needs a frame to run in. 0.1 s
        // is 6 frames; rounding in the summed time must not turn that into 7.
        int frame;
    } cases[] = {{0, 1}, {kFrame, 1}, {0.1, 6}, {0.5, 30}, {1.0, 60}, {5.0, 300}};
    for (const auto& c : cases) {
        bool done = false;
        sched().After(0, c.seconds, [&] { done = true; });
        EXPECT_EQ(FramesUntil(done, 400), c.frame) << c.seconds << " s";
    }
}

TEST_F(SchedulerTest, TimeScaleZeroStopsGameTimeWaitsButNotRealTimeWaits) {
    bool game = false, real = false;
    sched().After(0, 1.0, [&] { game = true; });
    sched().After(
        0, 1.0, [&] { real = true; }, /*realTime=*/true);
    // Set before the first frame, so none of the game-time second has elapsed yet. The 120 frames
    // are two real seconds, and the game wait still needs its full 60 frames afterwards.
    engine.time().timeScale = 0;
    RunFrames(120);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game) << "two real seconds passed with the game stopped";
    engine.time().timeScale = 1;
    EXPECT_EQ(FramesUntil(game, 120), 60) << "the game-time wait resumes where it stopped";
}

TEST_F(SchedulerTest, DoubleSpeedHalvesAGameTimeWaitOnly) {
    bool game = false, real = false;
    sched().After(0, 1.0, [&] { game = true; });
    sched().After(
        0, 1.0, [&] { real = true; }, true);
    engine.time().timeScale = 2;
    // At scale 2 a frame adds 2/60 s of game time, so one second takes 30 frames. The real-time
    // wait has then had 0.5 s and needs 30 more, counted afresh by the second call.
    EXPECT_EQ(FramesUntil(game, 120), 30);
    EXPECT_FALSE(real);
    EXPECT_EQ(FramesUntil(real, 120), 30);
}

TEST_F(SchedulerTest, ARoutineWhoseOwnerIsDestroyedDuringTheWaitIsDropped) {
    struct Case {
        const char* what;
        bool destroy;
        bool immediate;
        int destroyAtFrame;  // frames after scheduling; the wait is 30 frames
        bool expectRun;
    } cases[] = {
        {"owner lives", false, false, 0, true},
        {"owner destroyed halfway", true, false, 10, false},
        {"owner destroyed at once halfway", true, true, 10, false},
        {"owner destroyed in the frame the wait ends, before routines run", true, false, 30, false},
        {"owner destroyed after the routine ran", true, false, 31, true},
    };
    for (const auto& c : cases) {
        GameObject* owner = engine.scene().CreateObject("owner");
        bool done = false;
        sched().After(owner->id(), 0.5, [&] { done = true; });
        // A component destroys the owner during Update, the phase before routines.
        struct Killer : Component {
            int frames = 0, at = 0;
            bool immediate = false;
            GameObject* victim = nullptr;
            void Update() override {
                // The equality holds in one frame only, so the victim's pointer is not used again
                // once it is destroyed. Frame 30 is the tight case: the routine is due in that
                // same frame and must still be stopped.
                if (++frames == at && victim) {
                    if (immediate)
                        scene()->DestroyImmediate(victim);
                    else
                        scene()->Destroy(victim);
                }
            }
        };
        GameObject* killerObj = engine.scene().CreateObject("killer");
        auto* k = killerObj->AddComponent<Killer>();
        k->at = c.destroyAtFrame;
        k->immediate = c.immediate;
        k->victim = c.destroy ? owner : nullptr;
        RunFrames(40);
        EXPECT_EQ(done, c.expectRun) << c.what;
        // Zero pending shows that a dropped routine also leaves the queue, rather than just
        // staying silent.
        EXPECT_EQ(sched().Pending(), 0u) << c.what;
        engine.scene().DestroyAll();
    }
}

TEST_F(SchedulerTest, ARoutineWithoutOwnerAlwaysRuns) {
    bool done = false;
    sched().After(0, 0.2, [&] { done = true; });
    engine.scene().DestroyAll();
    EXPECT_GT(FramesUntil(done, 30), 0);
}

TEST_F(SchedulerTest, ARoutineScheduledFromARoutineRunsOnTheNextFrameEvenWithNoWait) {
    std::vector<long long> frames;
    std::function<void()> again = [&] {
        frames.push_back(engine.time().frameCount);
        // Queues itself again while it is running. If the new entry were picked up in the same
        // pass, the list would read 1, 1, 1, 1. The size check ends the chain after four runs.
        if (frames.size() < 4) sched().After(0, 0, again);
    };
    sched().After(0, 0, again);
    RunFrames(10);
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 4));
}

TEST_F(SchedulerTest, RoutinesDueTogetherRunByDueTimeThenByScheduleOrder) {
    sched().After(0, 0.05, [&] { ran.push_back("late"); });
    sched().After(0, 0.02, [&] { ran.push_back("early-1"); });
    sched().After(0, 0.02, [&] { ran.push_back("early-2"); });
    sched().After(0, 0.0, [&] { ran.push_back("now"); });
    // One long frame passes all four due times at once, so the order can't come from separate
    // frames. "late" is scheduled first to show that due time outranks schedule order.
    engine.Frame(0.1f);
    EXPECT_THAT(ran, ElementsAre("now", "early-1", "early-2", "late"));
}

TEST_F(SchedulerTest, CancelStopsARoutineWhereverItIsCancelledFrom) {
    struct Case {
        const char* what;
        bool fromAnotherRoutineDueTogether;
        bool byOwner;
    } cases[] = {
        {"cancelled before it is due", false, false},
        {"cancelled by a routine due in the same frame", true, false},
        {"all of its owner's routines cancelled by a routine due in the same frame", true, true},
        {"all of its owner's routines cancelled before they are due", false, true},
    };
    for (const auto& c : cases) {
        GameObject* owner = engine.scene().CreateObject("owner");
        bool victimRan = false, otherRan = false;
        uint64_t victim = 0;
        if (c.fromAnotherRoutineDueTogether) {
            // Scheduled ahead of the victim with the same delay, so it runs first and cancels a
            // routine that is already due. The id is captured by reference because After only
            // returns it further down.
            sched().After(0, 0.1, [&] {
                if (c.byOwner)
                    sched().CancelOwnedBy(owner->id());
                else
                    sched().Cancel(victim);
            });
        }
        victim = sched().After(owner->id(), 0.1, [&] { victimRan = true; });
        sched().After(0, 0.1, [&] { otherRan = true; });
        if (!c.fromAnotherRoutineDueTogether) {
            // Two frames are about 0.033 s, well short of the 0.1 s wait.
            RunFrames(2);
            if (c.byOwner)
                sched().CancelOwnedBy(owner->id());
            else
                sched().Cancel(victim);
        }
        RunFrames(30);
        EXPECT_FALSE(victimRan) << c.what;
        EXPECT_TRUE(otherRan) << c.what << ": cancelling one routine must not touch others";
        EXPECT_EQ(sched().Pending(), 0u) << c.what;
        engine.scene().DestroyAll();
    }
}

TEST_F(SchedulerTest, CancellingAnUnknownOrFinishedRoutineIsHarmless) {
    bool done = false;
    uint64_t id = sched().After(0, 0, [&] { done = true; });
    RunFrames(1);
    ASSERT_TRUE(done);
    // This routine has already run, so its id matches nothing that is waiting.
    sched().Cancel(id);
    sched().Cancel(987654);
    bool later = false;
    sched().After(0, 0, [&] { later = true; });
    // Id 0 is "nobody": cancelling nobody's routines must not wipe every unowned routine.
    sched().CancelOwnedBy(0);
    RunFrames(1);
    EXPECT_TRUE(later);
}

}  // namespace
}  // namespace sakanova::engine
