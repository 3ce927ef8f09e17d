#include "engine/anim/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/IAnimationEventListener.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/scene/Scene.h"

namespace sakanova::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A small timeline: "spin" loops with events at its start, middle and end; "cast" runs once
// and goes on to "wait", which a "Bite" trigger turns into "reel", which goes back to "cast".
const char* kTimeline = R"({
  "parameters": {
    "State": {"type": "int"},
    "StateChange": {"type": "trigger"},
    "Carry": {"type": "bool"},
    "Rate": {"type": "float", "default": 1},
    "Bite": {"type": "trigger"},
    "Poke": {"type": "trigger"}
  },
  "stateParameter": "State",
  "stateTrigger": "StateChange",
  "states": [
    {"value": 0, "clip": "spin", "variants": [{"when": "Carry", "clip": "spin_carry"}]},
    {"value": 1, "clip": "cast"},
    {"value": 2, "clip": "loopA"}
  ],
  "clips": {
    "spin": {"length": 1.0, "speedParameters": ["Rate"],
             "events": [{"time": 0.5, "name": "Half"}, {"time": 0.0, "name": "Start"}, {"time": 1.0, "name": "End"}]},
    "spin_carry": {"length": 1.0},
    "cast": {"length": 0.5, "loop": false, "events": [{"time": 0.4, "name": "Cast"}], "next": "wait"},
    "wait": {"length": 2.0, "events": [{"time": 0.1, "name": "Wait"}], "triggers": {"Bite": "reel"}},
    "reel": {"length": 0.5, "loop": false, "events": [{"time": 0.5, "name": "Reel"}], "next": "cast"},
    "loopA": {"length": 0.1, "loop": false, "events": [{"time": 0.05, "name": "A"}], "next": "loopB"},
    "loopB": {"length": 0.1, "loop": false, "events": [{"time": 0.05, "name": "B"}], "next": "loopA"}
  },
  "triggers": {"Poke": "spin_carry"}
})";

class Heard : public Component, public IAnimationEventListener {
  public:
    std::vector<std::string> events;
    void OnAnimationEvent(const std::string& e) override { events.push_back(e); }
};

class AnimatorOnTimeline : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        std::string error;
        controller = AnimatorController::Parse(kTimeline, "Anim/Test.json", &error);
        ASSERT_TRUE(controller) << error;
        GameObject* g = scene.CreateObject("Figure");
        heard = g->AddComponent<Heard>();
        animator = g->AddComponent<Animator>();
        animator->SetController(controller);
    }
    void TearDown() override { Log::SetEchoToStderr(true); }
    // Events heard during the step.
    std::vector<std::string> Step(float dt) {
        heard->events.clear();
        animator->Evaluate(dt);
        return heard->events;
    }

    Scene scene;
    std::shared_ptr<const AnimatorController> controller;
    Animator* animator = nullptr;
    Heard* heard = nullptr;
};

TEST_F(AnimatorOnTimeline, LoopEventsFireOnceEachAsPlaybackCrossesThem) {
    struct Case {
        const char* what;
        float from, dt;
        std::vector<std::string> expect;
        float timeAfter;
    };
    const Case cases[] = {
        {"before the middle", 0.2f, 0.2f, {}, 0.4f},
        {"onto the middle exactly", 0.25f, 0.25f, {"Half"}, 0.5f},
        {"across the wrap", 0.9f, 0.2f, {"End", "Start"}, 0.1f},
        {"across the middle and the wrap", 0.4f, 0.7f, {"Half", "End", "Start"}, 0.1f},
        {"three and a half loops from just after the middle", 0.6f, 3.5f, {"End", "Start", "Half"}, 0.1f},
        {"exactly one loop", 0.2f, 1.0f, {"Half", "End", "Start"}, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        animator->Play("spin", c.from);
        Step(0);  // events up to the start point are behind it
        EXPECT_EQ(Step(c.dt), c.expect);
        EXPECT_NEAR(animator->clipTime(), c.timeAfter, 1e-4f);
        // Nothing fires twice: the rest of the way to the next event is quiet.
        EXPECT_THAT(Step(0.01f), IsEmpty());
    }
}

TEST_F(AnimatorOnTimeline, FirstStepFiresEventsAtTheStart) {
    EXPECT_EQ(animator->currentClipName(), "spin");
    EXPECT_THAT(Step(0), ElementsAre("Start"));
    EXPECT_THAT(Step(0), IsEmpty());
}

TEST_F(AnimatorOnTimeline, ClipsThatEndGoOnToTheNextWithTheTimeLeftOver) {
    animator->SetInteger("State", 1);
    EXPECT_THAT(Step(0.3f), IsEmpty());
    EXPECT_EQ(animator->currentClipName(), "cast");
    EXPECT_THAT(Step(0.35f), ElementsAre("Cast", "Wait"));  // 0.2 into cast's end, 0.15 into wait
    EXPECT_EQ(animator->currentClipName(), "wait");
    EXPECT_NEAR(animator->clipTime(), 0.15f, 1e-4f);
    // A long frame runs the chain through, each event once, and stops at a clip already visited.
    animator->SetInteger("State", 2);
    EXPECT_THAT(Step(10.0f), ElementsAre("A", "B"));
    EXPECT_EQ(animator->currentClipName(), "loopB");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
    EXPECT_THAT(Step(0.06f), ElementsAre("A"));  // next frame it carries on round the cycle
}

TEST_F(AnimatorOnTimeline, StateTriggerRestartsTheClipAndStateValuesPickIt) {
    Step(0.3f);
    animator->SetTrigger("StateChange");  // same State: the clip starts again
    EXPECT_THAT(Step(0.1f), ElementsAre("Start"));
    EXPECT_NEAR(animator->clipTime(), 0.1f, 1e-4f);

    animator->SetInteger("State", 1);  // a new State starts its clip, trigger or not
    Step(0.1f);
    EXPECT_EQ(animator->currentClipName(), "cast");

    animator->SetInteger("State", 7);  // no clip for it: the current one plays on, logged once
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(animator->currentClipName(), "cast");
    std::vector<std::string> lines = Log::Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Animator Figure: no clip for State 7 in Anim/Test.json; the current clip plays on"),
              1);
}

TEST_F(AnimatorOnTimeline, ATriggerSetEarlyWaitsForTheClipThatUsesIt) {
    animator->SetInteger("State", 1);
    animator->SetTrigger("StateChange");
    Step(0.1f);
    animator->SetTrigger("Bite");  // still casting: nothing listens yet
    EXPECT_THAT(Step(0.1f), IsEmpty());
    EXPECT_TRUE(animator->GetBool("Bite"));
    EXPECT_THAT(Step(0.45f), ElementsAre("Cast", "Wait"));
    EXPECT_THAT(Step(0.5f), ElementsAre("Reel"));  // the waiting clip took it at once
    EXPECT_FALSE(animator->GetBool("Bite"));
    EXPECT_EQ(animator->currentClipName(), "cast");
    // A state change forgets triggers meant for the state it leaves.
    animator->SetTrigger("Bite");
    animator->SetInteger("State", 0);
    animator->SetTrigger("StateChange");
    Step(0.1f);
    EXPECT_FALSE(animator->GetBool("Bite"));
}

TEST_F(AnimatorOnTimeline, VariantBoolsSwapTheStatesClipAndFileTriggersWorkFromAnyClip) {
    Step(0.2f);
    animator->SetBool("Carry", true);
    Step(0.1f);
    EXPECT_EQ(animator->currentClipName(), "spin_carry");
    animator->SetBool("Carry", false);
    Step(0.1f);
    EXPECT_EQ(animator->currentClipName(), "spin");
    // A clip reached by a trigger is not the state's own: bools no longer swap it.
    animator->SetTrigger("Poke");
    Step(0.1f);
    EXPECT_EQ(animator->currentClipName(), "spin_carry");
    Step(0.1f);
    EXPECT_EQ(animator->currentClipName(), "spin_carry");
}

TEST_F(AnimatorOnTimeline, PlaybackRateMultipliesSpeedClipSpeedAndSpeedParameters) {
    struct Case {
        float animatorSpeed, rate, expectRate;
    };
    for (const Case& c :
         {Case{1, 1, 1}, Case{2, 0.5f, 1}, Case{1, 3, 3}, Case{1, 0, 0}, Case{1, -2, 0}, Case{0, 4, 0}}) {
        animator->speed = c.animatorSpeed;
        animator->SetFloat("Rate", c.rate);
        animator->Play("spin", 0.1f);
        Step(0.1f);
        EXPECT_NEAR(animator->playbackRate(), c.expectRate, 1e-5f);
        EXPECT_NEAR(animator->clipTime(), 0.1f + 0.1f * c.expectRate, 1e-4f);
    }
}

TEST_F(AnimatorOnTimeline, ParametersKeepTheirTypes) {
    EXPECT_EQ(animator->GetFloat("Rate"), 1.0f);  // the file's default
    EXPECT_FALSE(animator->GetBool("Carry"));
    animator->SetInteger("State", 3);
    animator->SetFloat("Rate", 0.25f);
    animator->SetBool("Carry", true);
    animator->SetFloat("Brand new", 2);  // not in the file: added
    EXPECT_EQ(animator->GetInteger("State"), 3);
    EXPECT_EQ(animator->GetFloat("Rate"), 0.25f);
    EXPECT_TRUE(animator->GetBool("Carry"));
    EXPECT_EQ(animator->GetFloat("Brand new"), 2);
    EXPECT_EQ(animator->GetInteger("Missing"), 0);
    EXPECT_FALSE(animator->HasParameter("Missing"));
    // Another type under the same name is refused, and said once.
    animator->SetBool("State", true);
    animator->SetBool("State", false);
    animator->SetFloat("Rate", NAN);
    EXPECT_EQ(animator->GetInteger("State"), 3);
    EXPECT_EQ(animator->GetFloat("Rate"), 0.25f);
    std::vector<std::string> lines = Log::Lines();
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), "Animator Figure: \"State\" is an int parameter, not a bool"),
        1);
    // A new timeline keeps values of the same name and type.
    animator->SetController(controller);
    EXPECT_EQ(animator->GetFloat("Rate"), 0.25f);
    EXPECT_EQ(animator->currentClipName(), "cast") << "no clip for State 3 and no entry: the first by name";
}

TEST_F(AnimatorOnTimeline, ListenersHearEventsInOrderAndMayLeaveWhileHearing) {
    std::vector<std::string> log;
    int second = 0;
    int first = animator->AddEventListener([&](const std::string& e) {
        log.push_back("1:" + e);
        animator->RemoveEventListener(second);  // the one after it no longer hears this
        animator->SetTrigger("StateChange");    // used at the next step
    });
    second = animator->AddEventListener([&](const std::string& e) { log.push_back("2:" + e); });
    EXPECT_THAT(Step(0.6f), ElementsAre("Start", "Half"));  // the component hears first
    EXPECT_THAT(log, ElementsAre("1:Start", "1:Half"));
    animator->RemoveEventListener(first);
    EXPECT_THAT(Step(0.05f), ElementsAre("Start"));  // the trigger restarted the clip
    EXPECT_EQ(log.size(), 2u);
    heard->SetEnabled(false);
    EXPECT_THAT(Step(0.5f), IsEmpty());
}

TEST_F(AnimatorOnTimeline, PlayingAnUnknownClipChangesNothing) {
    Step(0.2f);
    EXPECT_FALSE(animator->Play("nope"));
    EXPECT_EQ(animator->currentClipName(), "spin");
    EXPECT_TRUE(Log::Contains("Animator Figure: no clip called 'nope' to play"));
    EXPECT_EQ(animator->GetClipLength("wait"), 2.0f);
    EXPECT_EQ(animator->GetClipLength("nope"), 0.0f);
}

EngineConfig ContentConfig() {
    EngineConfig c;
    c.contentDir = SAKANOVA_SOURCE_DIR "/content";
    return c;
}

// The figures' own timeline, played by the engine's frame.
class HumanTimeline : public ::testing::Test {
  protected:
    HumanTimeline()
        : engine(ContentConfig(), std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>()) {
        GameObject* g = engine.scene().CreateObject("Worker");
        heard = g->AddComponent<Heard>();
        animator = g->AddComponent<Animator>();
        animator->controller = "Human";
    }
    // Runs frames of 1/60 s until the event is heard; the seconds it took, or -1.
    float SecondsUntil(const std::string& event, float limit = 5) {
        heard->events.clear();
        for (int i = 1; i <= static_cast<int>(limit * 60); ++i) {
            engine.Frame(1.0f / 60.0f);
            if (std::find(heard->events.begin(), heard->events.end(), event) != heard->events.end())
                return i / 60.0f;
        }
        return -1;
    }
    Engine engine;
    Animator* animator = nullptr;
    Heard* heard = nullptr;
};

TEST_F(HumanTimeline, FishingCastsWaitsForTheBiteThenReelsIn) {
    engine.Frame(1.0f / 60.0f);
    ASSERT_NE(animator->GetController(), nullptr);
    EXPECT_EQ(animator->currentClipName(), "idle");
    // What a figure's state change does: the trigger and the state's number.
    animator->SetTrigger("StateChange");
    animator->SetInteger("State", 2);
    EXPECT_NEAR(SecondsUntil("FishGetStart"), 0.9f, 0.02f);
    EXPECT_EQ(SecondsUntil("FishGet", 3), -1) << "no catch until the station says so";
    animator->SetTrigger("FishGet");
    EXPECT_NEAR(SecondsUntil("FishGet"), 0.5f, 0.02f);
    EXPECT_NEAR(SecondsUntil("FishGetStart"), 0.5f + 0.9f, 0.02f);  // reels in, casts again
    // Boosted figures play twice as fast; a bite set before the cast has ended waits for it:
    // 0.3 s of cast and 0.5 s of reeling at double speed.
    animator->SetFloat("AnimationSpeed", 1);
    animator->SetTrigger("FishGet");
    EXPECT_NEAR(SecondsUntil("FishGet"), 0.15f + 0.25f, 0.03f);
}

TEST_F(HumanTimeline, CookingChopsTwiceASecondAndCarryingSwapsTheWalk) {
    animator->SetTrigger("StateChange");
    animator->SetInteger("State", 3);
    int chops = 0;
    for (int i = 0; i < 120; ++i) {
        heard->events.clear();
        engine.Frame(1.0f / 60.0f);
        chops += static_cast<int>(std::count(heard->events.begin(), heard->events.end(), "CookSound"));
    }
    EXPECT_EQ(chops, 4);
    animator->SetInteger("State", 1);
    animator->SetTrigger("StateChange");
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(animator->currentClipName(), "walk");
    animator->SetBool("Pickup", true);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(animator->currentClipName(), "walk_carry");
}

TEST(AnimatorContent, AMissingTimelineIsReportedOnceAndNothingBreaks) {
    Log::SetEchoToStderr(false);
    Engine engine(ContentConfig(), std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>());
    auto* a = engine.scene().CreateObject("Ghost")->AddComponent<Animator>();
    a->controller = "Nobody";
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60.0f);
    a->SetInteger("State", 1);
    EXPECT_EQ(a->currentClipName(), "");
    EXPECT_EQ(a->normalizedTime(), 0.0f);
    auto lines = Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("Animator Ghost: no clip timeline: Anim/Nobody.json") == 0;
                            }),
              1);
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace sakanova::engine
