// Touch dispatch: the first finger only, nothing for a touch that begins on the interface, and
// listeners removed at the end of the frame.
#include "game/characters/InputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::PointerEvent;
using engine::Vec2;
using P = engine::PointerPhase;

class TouchDispatch : public ::testing::Test {
  protected:
    TouchDispatch() {
        for (Touch kind : {Touch::Down, Touch::Press, Touch::Up})
            input->AddListener(kind, 1, [this, kind](Vec2 p) { Log(kind, p); });
    }
    void Log(Touch kind, Vec2 p) {
        const char* names[] = {"up", "down", "press"};
        heard.push_back(std::string(names[static_cast<int>(kind)]) + "@" +
                        std::to_string(static_cast<int>(p.x)));
    }
    // One frame carrying these pointer changes.
    void Frame(std::vector<PointerEvent> events) {
        f.engine.input().pointerEvents = std::move(events);
        f.Frames(1);
        f.engine.input().pointerEvents.clear();
    }
    static PointerEvent Ev(P phase, int finger, float x, bool overUI = false) {
        return {phase, finger, Vec2(x, 0), overUI};
    }

    test::EngineFixture f;
    InputManager* input = InputManager::instance();
    std::vector<std::string> heard;
};

TEST_F(TouchDispatch, OneFingerDownHeldAndUp) {
    Frame({Ev(P::Began, 1, 10)});
    Frame({Ev(P::Moved, 1, 20)});
    Frame({Ev(P::Stationary, 1, 20)});
    EXPECT_TRUE(input->touch);
    Frame({Ev(P::Ended, 1, 25)});
    EXPECT_FALSE(input->touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"down@10", "press@20", "press@20", "up@25"}));
    // A cancelled touch ends like a lifted one.
    heard.clear();
    Frame({Ev(P::Began, 2, 5), Ev(P::Cancelled, 2, 6)});
    EXPECT_EQ(heard, (std::vector<std::string>{"down@5", "up@6"}));
}

TEST_F(TouchDispatch, ASecondFingerChangesNothing) {
    Frame({Ev(P::Began, 1, 10)});
    Frame({Ev(P::Began, 2, 99), Ev(P::Moved, 1, 11)});
    Frame({Ev(P::Moved, 2, 98), Ev(P::Stationary, 1, 11)});
    Frame({Ev(P::Ended, 2, 97)});
    EXPECT_TRUE(input->touch) << "the second finger lifting does not end the first one's touch";
    Frame({Ev(P::Ended, 1, 12)});
    Frame({Ev(P::Moved, 2, 96)});  // still down after the first lifted: not a touch of ours
    EXPECT_FALSE(input->touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"down@10", "press@11", "press@11", "up@12"}));
}

TEST_F(TouchDispatch, ATouchThatBeginsOnTheInterfaceIsNotTheWorlds) {
    Frame({Ev(P::Began, 1, 10, true)});
    Frame({Ev(P::Moved, 1, 200, false)});  // dragged off the button onto the world
    Frame({Ev(P::Stationary, 1, 200)});
    Frame({Ev(P::Ended, 1, 200)});
    EXPECT_FALSE(input->touch);
    EXPECT_TRUE(heard.empty());
    // Moving over the interface during a world touch does not end it.
    Frame({Ev(P::Began, 1, 30)});
    Frame({Ev(P::Moved, 1, 31, true)});
    Frame({Ev(P::Ended, 1, 32, true)});
    EXPECT_EQ(heard, (std::vector<std::string>{"down@30", "press@31", "up@32"}));
}

TEST_F(TouchDispatch, RemovedListenersHearTheRestOfTheFrameAndNothingAfter) {
    int other = 0;
    input->AddListener(Touch::Press, 2, [&](Vec2) { ++other; });
    Frame({Ev(P::Began, 1, 1)});
    // Removed during a dispatch: the removal waits for the end of the frame.
    input->AddListener(Touch::Press, 3, [&](Vec2) { input->RemoveListener(Touch::Press, 2); });
    Frame({Ev(P::Moved, 1, 2), Ev(P::Moved, 1, 3)});
    EXPECT_EQ(other, 2);
    Frame({Ev(P::Moved, 1, 4)});
    EXPECT_EQ(other, 2);
    // The key stays, with no callback.
    EXPECT_EQ(input->touchCallbackDictionary[static_cast<int>(Touch::Press)].count(2), 1u);
    EXPECT_FALSE(input->touchCallbackDictionary[static_cast<int>(Touch::Press)][2]);
    // Removing an id nobody registered adds nothing.
    input->RemoveListener(Touch::Up, 42);
    f.Frames(1);
    EXPECT_EQ(input->touchCallbackDictionary[static_cast<int>(Touch::Up)].count(42), 0u);
}

TEST_F(TouchDispatch, AListenerPutBackInTheFrameItWasRemovedStays) {
    int calls = 0;
    input->RemoveListener(Touch::Down, 1);
    input->AddListener(Touch::Down, 1, [&](Vec2) { ++calls; });
    f.Frames(1);
    Frame({Ev(P::Began, 1, 1)});
    EXPECT_EQ(calls, 1);
}

TEST_F(TouchDispatch, AddingUnderAnIdReplacesAndClearingDropsAll) {
    int second = 0;
    input->AddListener(Touch::Down, 1, [&](Vec2) { ++second; });
    Frame({Ev(P::Began, 1, 1)});
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(heard.empty());
    input->ClearAllListener();
    Frame({Ev(P::Moved, 1, 2), Ev(P::Ended, 1, 3)});
    EXPECT_TRUE(heard.empty());
    bool done = false;
    input->Load([&] { done = true; });
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace sakanova
