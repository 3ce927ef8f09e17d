// The scene steps only components that have a frame hook and are switched on, in creation
// order, exactly as a walk over every component would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/ShapeRenderer.h"

namespace sakanova::engine {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

class Stepper : public Component {
    SAKANOVA_COMPONENT(Stepper)
  public:
    Journal* journal = nullptr;
    std::string name;
    std::function<void()> onUpdate;
    void Update() override {
        journal->push_back(name);
        if (onUpdate) onUpdate();
    }
};

// Declares no hook of its own, so it is stepped only through its base's.
class QuietStepper : public Stepper {
    SAKANOVA_COMPONENT(QuietStepper)
};

class NoHooks : public Component {
    SAKANOVA_COMPONENT(NoHooks)
};

// A subclass that does not declare itself: its Update must still run.
class Undeclared : public NoHooks {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

class FrameHooks : public ::testing::Test {
  protected:
    FrameHooks()
        : engine(EngineConfig{}, std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>()) {}
    Stepper* Make(const std::string& name) {
        auto* s = engine.scene().CreateObject(name)->AddComponent<Stepper>();
        s->journal = &journal;
        s->name = name;
        return s;
    }
    Engine engine;
    Journal journal;
};

TEST_F(FrameHooks, TheTypeSaysWhichHooksItHas) {
    EXPECT_EQ(FrameHooksOf<NoHooks>(), 0u);
    EXPECT_EQ(FrameHooksOf<ShapeRenderer>(), 0u);
    EXPECT_EQ(FrameHooksOf<Stepper>(), Component::kUpdateHook);
    EXPECT_EQ(FrameHooksOf<QuietStepper>(), Component::kUpdateHook);
    Undeclared u;
    EXPECT_EQ(u.FrameHooks(), Component::kAllFrameHooks);
}

TEST_F(FrameHooks, OnlyComponentsWithAHookThatAreSwitchedOnAreStepped) {
    GameObject* go = engine.scene().CreateObject("Shapes");
    for (int i = 0; i < 100; ++i) go->AddComponent<ShapeRenderer>();
    auto* undeclared = go->AddComponent<Undeclared>();
    Stepper* a = Make("A");
    engine.Frame(0.01f);
    EXPECT_EQ(engine.scene().TickingCount(), 2u);  // A and the undeclared subclass
    EXPECT_EQ(undeclared->updates, 1);
    a->SetEnabled(false);
    EXPECT_EQ(engine.scene().TickingCount(), 1u);
    go->SetActive(false);
    EXPECT_EQ(engine.scene().TickingCount(), 0u);
    engine.Frame(0.01f);
    EXPECT_EQ(undeclared->updates, 1);
    a->SetEnabled(true);
    engine.Frame(0.01f);
    EXPECT_THAT(journal, ElementsAre("A", "A"));
}

TEST_F(FrameHooks, SwitchingOthersOnAndOffMidFrameKeepsCreationOrder) {
    Stepper* a = Make("A");
    Stepper* b = Make("B");
    Stepper* c = Make("C");
    Stepper* d = Make("D");
    engine.Frame(0.01f);
    journal.clear();
    a->SetEnabled(false);
    d->SetEnabled(false);
    // B turns A (before it) and D (after it) on and itself off; C turns itself off too.
    b->onUpdate = [&] {
        a->SetEnabled(true);
        d->SetEnabled(true);
        b->SetEnabled(false);
    };
    c->onUpdate = [&] { c->SetEnabled(false); };
    engine.Frame(0.01f);
    EXPECT_THAT(journal, ElementsAre("B", "C", "D"));  // A comes back next frame, D this one
    journal.clear();
    engine.Frame(0.01f);
    EXPECT_THAT(journal, ElementsAre("A", "D"));
}

TEST_F(FrameHooks, AComponentDestroyedAtOnceMidFrameIsNotVisited) {
    Stepper* a = Make("A");
    Stepper* b = Make("B");
    Make("C");
    engine.Frame(0.01f);
    journal.clear();
    a->onUpdate = [&] { engine.scene().DestroyImmediate(b->gameObject()); };
    engine.Frame(0.01f);
    EXPECT_THAT(journal, ElementsAre("A", "C"));
}

}  // namespace
}  // namespace sakanova::engine
