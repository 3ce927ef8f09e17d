/*
 * Drives a real Engine one frame at a time, on in-memory prefs and a fixed clock, and checks which
 * hooks it calls and in what order. Recorder components and the fixture's input and fixed systems
 * append to one shared journal, which the cases mostly compare as a whole list, so an extra,
 * missing or swapped call fails. Hooks fired outside a frame land in the same journal and are
 * cleared when the fixture runs the next one. The FixedSteps cases build engines of their own and
 * count steps against accumulated time.
 */
#include "engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/scene/ObjectRef.h"

namespace sakanova::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using Journal = std::vector<std::string>;

// Writes "<name>.<hook>" for every hook the engine calls; `onUpdate` lets a case act mid-frame.
class Recorder : public Component {
  public:
    // Keeps a bare pointer, so the journal must outlive the component. The name is separate from
    // the object's, which lets two recorders on one object be told apart.
    Recorder(Journal* j, std::string name) : m_j(j), m_name(std::move(name)) {}
    // Runs after "Update" has been written, so whatever the callback sets off follows that entry
    // in the journal.
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onLateUpdate;

    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override {
        Add("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        Add("LateUpdate");
        if (onLateUpdate) onLateUpdate(*this);
    }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

  private:
    void Add(const char* hook) { m_j->push_back(m_name + "." + hook); }
    Journal* m_j;
    std::string m_name;
};

// The fixed step is as long as the frame, so each frame at normal speed takes exactly one step.
// That is why "fixed" and each FixedUpdate appear once per frame in the expected lists.
class FrameOrder : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.0625f;  // exact in binary, so step counts are exact too

    FrameOrder()
        : engine(EngineConfig{}, std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>()) {
        engine.time().fixedDeltaTime = kFrame;
        engine.AddInputSystem([this](float) { journal.push_back("input"); });
        engine.AddFixedSystem([this](float) { journal.push_back("fixed"); });
    }
    // On an active object Awake and OnEnable run inside AddComponent, so they are journalled here
    // and not in the next frame. The order of Make calls is also the order of the later updates.
    Recorder* Make(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = engine.scene().CreateObject(name, parent);
        return go->AddComponent<Recorder>(&journal, name);
    }
    // The journal of one frame.
    Journal Frame() {
        // Drops what was journalled since the last frame, such as the Awake of new objects. Check
        // those entries before calling Frame(). The result is a copy, and the journal itself keeps
        // the frame's entries until the next clear.
        journal.clear();
        engine.Frame(kFrame);
        return journal;
    }

    // Members are destroyed in reverse order of declaration, so this one has to stay above the
    // engine.
    Journal journal;  // outlives the engine, whose teardown still reports OnDestroy
    Engine engine;
};

TEST_F(FrameOrder, AFrameRunsInputStartFixedUpdateRoutinesLateUpdateInThatOrder) {
    Make("A");
    Make("B");
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
    // Queued before the frame, it runs in that frame and does not repeat: the second list below
    // has no "routine".
    engine.scheduler().After(0, 0, [this] { journal.push_back("routine"); });

    EXPECT_THAT(Frame(), ElementsAre("input", "A.Start", "B.Start", "fixed", "A.FixedUpdate", "B.FixedUpdate",
                                     "A.Update", "B.Update", "routine", "A.LateUpdate", "B.LateUpdate"));
    // Start only once: the second frame has none.
    EXPECT_THAT(Frame(), ElementsAre("input", "fixed", "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                                     "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

// The child x gets its component before its parent y, and a second one after it. Walking the
// hierarchy would put y1 first, and walking object by object would put x2 right after x1; creation
// order gives x1, y1, x2.
TEST_F(FrameOrder, UpdateFollowsTheOrderComponentsWereCreatedNotTheHierarchy) {
    GameObject* x = engine.scene().CreateObject("X");
    GameObject* y = engine.scene().CreateObject("Y");
    x->transform()->SetParent(y->transform());
    x->AddComponent<Recorder>(&journal, "x1");
    y->AddComponent<Recorder>(&journal, "y1");
    x->AddComponent<Recorder>(&journal, "x2");
    Frame();
    Journal updates;
    for (auto& l : Frame())
        if (l.ends_with(".Update")) updates.push_back(l);
    EXPECT_THAT(updates, ElementsAre("x1.Update", "y1.Update", "x2.Update"));
}

TEST_F(FrameOrder, ObjectDestroyedInUpdateStillGetsItsLateUpdateAndIsRemovedAtTheEndOfTheFrame) {
    Make("A");
    Recorder* b = Make("B");
    GameObject* bObj = b->gameObject();
    // Kept because the object and component pointers dangle once the frame has ended; the lookup
    // afterwards goes by id.
    uint64_t bId = bObj->id();
    ObjectRef<GameObject> handle(bObj);
    ObjectRef<Recorder> compHandle(b);
    Frame();
    bool handleGoneAtOnce = false, compGoneAtOnce = false;
    // The handles are read inside the callback, right after Destroy, because later in the test the
    // object is gone anyway. They must turn empty while the object still has its LateUpdate to
    // come.
    b->onUpdate = [&](Recorder& self) {
        self.scene()->Destroy(self.gameObject());
        handleGoneAtOnce = !handle;
        compGoneAtOnce = !compHandle;
    };
    Frame();
    EXPECT_THAT(journal,
                ElementsAre("input", "fixed", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                            "A.LateUpdate", "B.LateUpdate", "B.OnDisable", "B.OnDestroy"))
        << "the object lives to the end of the frame, then says goodbye";
    // Nobody may start new work with it once its destruction is asked for.
    EXPECT_TRUE(handleGoneAtOnce);
    EXPECT_TRUE(compGoneAtOnce);
    EXPECT_EQ(engine.scene().Find(bId), nullptr);
    EXPECT_THAT(Frame(), ElementsAre("input", "fixed", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

// Destroy is called on P alone and C goes with it. The last four entries are the teardown, where
// each object gets OnDisable and OnDestroy before the next one's turn.
TEST_F(FrameOrder, DestroyingAParentTakesItsChildrenAtTheEndOfTheFrameChildrenFirst) {
    Recorder* parent = Make("P");
    Make("C", parent->transform());
    Make("Other");
    Frame();
    parent->onUpdate = [](Recorder& self) { self.scene()->Destroy(self.gameObject()); };
    Frame();
    Journal tail(journal.end() - 4, journal.end());
    EXPECT_THAT(tail, ElementsAre("C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"));
    EXPECT_EQ(engine.scene().ObjectCount(), 1u);
}

TEST_F(FrameOrder, DestroyThenDestroyImmediateInTheSameFrameEndsTheObjectOnce) {
    struct Case {
        const char* what;
        bool destroyChildFirst;
    } cases[] = {{"the same object twice", false}, {"a child, then its parent at once", true}};
    for (const auto& c : cases) {
        // Both cases use the same names, so entries left from the first would spoil the counts of
        // the second.
        journal.clear();
        Recorder* p = Make("P");
        Recorder* child = Make("C", p->transform());
        // Leaves a request pending until the end of the frame. In the first case it names P
        // itself; in the second it names C, which then disappears along with P. Either way the
        // request outlasts its object, and a count of exactly 1 shows OnDestroy was neither
        // skipped nor repeated.
        engine.scene().Destroy(c.destroyChildFirst ? child->gameObject() : p->gameObject());
        engine.scene().DestroyImmediate(p->gameObject());
        engine.Frame(kFrame);  // the end of the frame must not touch the object removed already
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.OnDestroy"), 1) << c.what;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "C.OnDestroy"), 1) << c.what;
        EXPECT_EQ(engine.scene().ObjectCount(), 0u) << c.what;
    }
}

// Awake and OnEnable of the new components come at once, between A.Update and B.Update, but they
// get no Update or LateUpdate in that frame. In the next one they start and run after A and B, in
// creation order, even though A2 sits on the older object A. The callback clears itself, or the
// second frame would add yet another pair.
TEST_F(FrameOrder, ComponentsAddedDuringUpdateGetStartBeforeTheirFirstUpdateNextFrame) {
    // A new object and a new component on an existing object.
    Make("A")->onUpdate = [this](Recorder& self) {
        Make("N");
        self.gameObject()->AddComponent<Recorder>(&journal, "A2");
        self.onUpdate = nullptr;
    };
    Make("B");
    EXPECT_THAT(Frame(), ElementsAre("input", "A.Start", "B.Start", "fixed", "A.FixedUpdate", "B.FixedUpdate",
                                     "A.Update", "N.Awake", "N.OnEnable", "A2.Awake", "A2.OnEnable",
                                     "B.Update", "A.LateUpdate", "B.LateUpdate"));
    EXPECT_THAT(Frame(),
                ElementsAre("input", "N.Start", "A2.Start", "fixed", "A.FixedUpdate", "B.FixedUpdate",
                            "N.FixedUpdate", "A2.FixedUpdate", "A.Update", "B.Update", "N.Update",
                            "A2.Update", "A.LateUpdate", "B.LateUpdate", "N.LateUpdate", "A2.LateUpdate"));
}

// B switches itself off in its own Update. Its child C has not had its turn yet and loses that
// Update, and both lose their LateUpdate. Disabling goes child first, enabling parent first. The
// callback is cleared so that B does not switch itself off again after being re-activated.
TEST_F(FrameOrder, SetActiveFalseStopsUpdateAndFiresOnDisableOnce) {
    Make("A");
    Recorder* b = Make("B");
    Make("C", b->transform());
    Frame();
    b->onUpdate = [](Recorder& self) {
        self.gameObject()->SetActive(false);
        self.gameObject()->SetActive(false);  // a second call changes nothing
        self.onUpdate = nullptr;
    };
    EXPECT_THAT(Frame(), ElementsAre("input", "fixed", "A.FixedUpdate", "B.FixedUpdate", "C.FixedUpdate",
                                     "A.Update", "B.Update", "C.OnDisable", "B.OnDisable", "A.LateUpdate"));
    EXPECT_THAT(Frame(), ElementsAre("input", "fixed", "A.FixedUpdate", "A.Update", "A.LateUpdate"));

    journal.clear();
    b->gameObject()->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("B.OnEnable", "C.OnEnable"));
    EXPECT_THAT(Frame(),
                ElementsAre("input", "fixed", "A.FixedUpdate", "B.FixedUpdate", "C.FixedUpdate", "A.Update",
                            "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"))
        << "no second Start after re-activation";
}

TEST_F(FrameOrder, DisablingAComponentStopsOnlyThatComponent) {
    Recorder* a = Make("A");
    a->gameObject()->AddComponent<Recorder>(&journal, "A2");
    Frame();
    journal.clear();
    // Takes effect at once, outside a frame, and the repeated call adds no second OnDisable. A2 on
    // the same object keeps running.
    a->SetEnabled(false);
    a->SetEnabled(false);
    EXPECT_THAT(journal, ElementsAre("A.OnDisable"));
    EXPECT_THAT(Frame(), ElementsAre("input", "fixed", "A2.FixedUpdate", "A2.Update", "A2.LateUpdate"));
}

// The object is switched off before the component is added, so a whole frame passes without any
// hook of S. Start then comes in the first frame after activation, ahead of the fixed step.
TEST_F(FrameOrder, ComponentOnAnInactiveObjectWaitsForActivationBeforeAwakeAndStart) {
    GameObject* go = engine.scene().CreateObject("Sleeper");
    go->SetActive(false);
    go->AddComponent<Recorder>(&journal, "S");
    Frame();
    EXPECT_THAT(journal, ElementsAre("input", "fixed"));
    go->SetActive(true);
    EXPECT_THAT(Frame(),
                ElementsAre("input", "S.Start", "fixed", "S.FixedUpdate", "S.Update", "S.LateUpdate"));
}

// ---------------------------------------------------------------------------------------------
// Fixed steps per accumulated time

struct FixedCase {
    const char* what;
    float fixedDelta;
    // The raw frame time, before the engine clamps and scales it.
    float frameDelta;
    float timeScale;
    // Expected steps for each frame in turn; its length also sets how many frames are run.
    std::vector<int> stepsPerFrame;
};

// Each frame adds its scaled time to what was left over, and a step is taken for every full
// fixedDelta. With 0.046875 and frames of 0.0625 the first frame takes one step and leaves
// 0.015625, the second takes one and leaves 0.03125, the third reaches 0.09375 and takes two, and
// the fourth starts again from nothing. A 5 second frame counts as 0.1, which is 4 steps of 0.025.
// In the last case 16 steps would fit, but the limit cuts them to 8.
TEST(FixedSteps, TheNumberOfFixedStepsFollowsTheAccumulatedGameTime) {
    const FixedCase cases[] = {
        {"two steps per frame", 0.03125f, 0.0625f, 1, {2, 2, 2, 2}},
        {"one step every other frame", 0.0625f, 0.03125f, 1, {0, 1, 0, 1}},
        {"remainders add up", 0.046875f, 0.0625f, 1, {1, 1, 2, 1}},
        {"half speed halves the steps", 0.03125f, 0.0625f, 0.5f, {1, 1, 1, 1}},
        {"a stopped game takes no steps", 0.03125f, 0.0625f, 0, {0, 0, 0, 0}},
        {"a long hitch is clamped to a tenth of a second", 0.025f, 5.0f, 1, {4, 4, 4}},
        {"never more than eight steps in one frame", 0.00390625f, 0.0625f, 1, {8, 8}},
    };
    for (const auto& c : cases) {
        // A fresh engine for each case, so no leftover time carries over from the one before.
        Engine engine(EngineConfig{}, std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>());
        engine.time().fixedDeltaTime = c.fixedDelta;
        engine.time().timeScale = c.timeScale;
        int steps = 0;
        engine.AddFixedSystem([&](float dt) {
            // Systems get the full fixed step even at half speed: timeScale changes how many steps
            // are taken, not their length.
            EXPECT_EQ(dt, c.fixedDelta);
            ++steps;
        });
        std::vector<int> got;
        for (size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
            steps = 0;
            engine.Frame(c.frameDelta);
            got.push_back(steps);
        }
        EXPECT_THAT(got, ElementsAreArray(c.stepsPerFrame)) << c.what;
    }
}

TEST(FixedSteps, FixedUpdateOfComponentsRunsOncePerStep) {
    // Declared before the engine, whose teardown still writes OnDestroy into it.
    Journal j;
    Engine engine(EngineConfig{}, std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>());
    engine.time().fixedDeltaTime = 0.03125f;
    engine.scene().CreateObject("A")->AddComponent<Recorder>(&j, "A");
    engine.Frame(0.0625f);
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.FixedUpdate"), 2);
}

}  // namespace
}  // namespace sakanova::engine
