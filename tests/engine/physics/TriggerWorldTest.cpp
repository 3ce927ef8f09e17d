/*
 * Runs the engine's trigger world and reads the outcome from a journal of notices. A listener on
 * each zone's object appends one line per notice to the shared journal, so the order of its lines
 * shows the order across zones as well as within one. Tests place zones and bodies, call Step,
 * move or switch something and step again, clearing the journal to look at one phase alone. Moves
 * and layer changes show up at the next Step, while switching a body off or destroying it
 * immediately sends its leave at once.
 */
#include "engine/physics/TriggerWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/TriggerBody.h"
#include "engine/physics/TriggerZone.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace sakanova::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// Writes "<zone>:<Enter|Stay|Exit>:<body>" for every notice its object gets.
class ZoneListener : public Component {
  public:
    // Stays are off by default because a body that remains inside would add a line on every step
    // and bury the enters and exits most tests compare.
    ZoneListener(Journal* j, bool stays = false) : m_j(j), m_stays(stays) {}
    std::function<void(TriggerBody*)> onEnter;
    void OnTriggerEnter(TriggerBody* b) override {
        Add("Enter", b);
        // The hook runs after the entry is written, so notices it sets off appear later in the
        // journal.
        if (onEnter) onEnter(b);
    }
    void OnTriggerStay(TriggerBody* b) override {
        if (m_stays) Add("Stay", b);
    }
    void OnTriggerExit(TriggerBody* b) override { Add("Exit", b); }

  private:
    void Add(const char* what, TriggerBody* b) {
        m_j->push_back(gameObject()->name() + ":" + what + ":" + b->gameObject()->name());
    }
    Journal* m_j;
    bool m_stays;
};

class TriggerWorldTest : public ::testing::Test {
  protected:
    TriggerWorldTest()
        : engine(EngineConfig{}, std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>()) {}

    // The listener goes on the same object as the zone, which is how it receives that zone's
    // notices. Shape and sizes are set after the component is added, so they have to be in place
    // before the first Step.
    TriggerZone* Zone(const std::string& name, Vec3 at, TriggerShape shape, Vec3 size, float radius = 0.5f,
                      bool stays = false) {
        GameObject* go = engine.scene().CreateObject(name);
        go->transform()->SetPosition(at);
        go->AddComponent<ZoneListener>(&journal, stays);
        auto* z = go->AddComponent<TriggerZone>();
        z->shape = shape;
        z->size = size;
        z->radius = radius;
        return z;
    }
    TriggerZone* Box(const std::string& name, Vec3 at, Vec3 size = Vec3(2), bool stays = false) {
        return Zone(name, at, TriggerShape::Box, size, 0.5f, stays);
    }
    // A radius of 0 makes the body a point; a larger one makes it a sphere that enters as soon as
    // its surface reaches the zone.
    TriggerBody* Body(const std::string& name, Vec3 at, float radius = 0, int layer = 0) {
        GameObject* go = engine.scene().CreateObject(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        auto* b = go->AddComponent<TriggerBody>();
        b->radius = radius;
        return b;
    }
    // Steps the trigger world alone, without a frame, so objects waiting for the end of a frame to
    // be destroyed are still there afterwards.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine.triggers().Step();
    }

    Engine engine;
    Journal journal;
};

struct ShapeCase {
    const char* name;
    TriggerShape shape;
    Vec3 size;
    float zoneRadius;
    float bodyRadius;
    Vec3 inside;   // body position that touches the zone
    Vec3 outside;  // body position that does not
};
// GoogleTest finds this by argument lookup and prints the case's name on failure, instead of
// dumping the struct's bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerShapes : public TriggerWorldTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(TriggerShapes, EntersOnceStaysAndLeavesOnce) {
    const ShapeCase& c = GetParam();
    Zone("Z", Vec3(0), c.shape, c.size, c.zoneRadius, true);
    TriggerBody* b = Body("B", c.outside, c.bodyRadius);
    Step();
    EXPECT_THAT(journal, IsEmpty());
    b->transform()->SetPosition(c.inside);
    // The step on which a body enters gives only the Enter; the two after it give one Stay each.
    Step(3);
    EXPECT_THAT(journal, ElementsAre("Z:Enter:B", "Z:Stay:B", "Z:Stay:B"));
    journal.clear();
    b->transform()->SetPosition(c.outside);
    // Two steps more than the leave needs, to show that neither another Exit nor a Stay follows.
    Step(3);
    EXPECT_THAT(journal, ElementsAre("Z:Exit:B"));
}

// Each pair of positions straddles a limit. The box reaches 1 from its centre, so a body of radius
// 0.5 touches it at 1.4 (a gap of 0.4) but not at 1.6. For the sphere, (0.7, 0.7) is 0.99 from the
// centre and (0.8, 0.8) is 1.13, although both would lie inside a box around it. Two spheres of
// 1.0 and 0.5 meet at 1.5, between 1.45 and 1.55.
INSTANTIATE_TEST_SUITE_P(Shapes, TriggerShapes,
                         ::testing::Values(ShapeCase{"PointInBox", TriggerShape::Box, Vec3(2, 2, 2), 0, 0,
                                                     Vec3(0.9f, 0, -0.9f), Vec3(1.1f, 0, 0)},
                                           ShapeCase{"SphereTouchingBoxEdge", TriggerShape::Box,
                                                     Vec3(2, 2, 2), 0, 0.5f, Vec3(1.4f, 0, 0),
                                                     Vec3(1.6f, 0, 0)},
                                           ShapeCase{"PointInSphere", TriggerShape::Sphere, Vec3(1), 1.0f, 0,
                                                     Vec3(0.7f, 0.7f, 0), Vec3(0.8f, 0.8f, 0)},
                                           ShapeCase{"SphereTouchingSphere", TriggerShape::Sphere, Vec3(1),
                                                     1.0f, 0.5f, Vec3(0, 0, 1.45f), Vec3(0, 0, 1.55f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerWorldTest, ARotatedScaledBoxIsTestedInItsOwnAxes) {
    TriggerZone* z = Box("Z", Vec3(10, 0, 0), Vec3(1, 1, 4));
    z->transform()->SetLocalEulerAngles(Vec3(0, 90, 0));  // long side now along world x
    z->transform()->SetLocalScale(Vec3(1, 1, 2));         // and twice as long: 8 units
    // The turned box covers x from 6 to 14 and z from -0.5 to 0.5. Without the scale it would end
    // at x = 12 and miss this body; without the turn it would take in the other one.
    TriggerBody* along = Body("Along", Vec3(13.9f, 0, 0));
    TriggerBody* across = Body("Across", Vec3(10, 0, 1.0f));
    Step();
    EXPECT_TRUE(engine.triggers().IsInside(z, along));
    EXPECT_FALSE(engine.triggers().IsInside(z, across));
}

TEST_F(TriggerWorldTest, NoticesComeInZoneOrderThenLeaveEnterStayPerZone) {
    // Z2 is made before Z1, so the expected order can only come from creation, not from sorting by
    // name.
    TriggerZone* second = Box("Z2", Vec3(0), Vec3(2), true);
    TriggerZone* first = Box("Z1", Vec3(0), Vec3(2), true);  // made later, so visited later
    (void)second;
    (void)first;
    TriggerBody* a = Body("A", Vec3(50, 0, 0));
    TriggerBody* b = Body("B", Vec3(50, 0, 0));
    TriggerBody* c = Body("C", Vec3(0));
    Step();
    // Drops the Enter that C caused in both zones on the first step.
    journal.clear();
    // B and A arrive together, C leaves: per zone the leave first, then the arrivals in
    // creation order (A before B), whatever order they moved in.
    b->transform()->SetPosition(Vec3(0));
    a->transform()->SetPosition(Vec3(0.5f, 0, 0));
    c->transform()->SetPosition(Vec3(50, 0, 0));
    Step();
    EXPECT_THAT(journal, ElementsAre("Z2:Exit:C", "Z2:Enter:A", "Z2:Enter:B", "Z1:Exit:C", "Z1:Enter:A",
                                     "Z1:Enter:B"));
    EXPECT_THAT(engine.triggers().BodiesIn(second), ElementsAre(a, b));
}

TEST_F(TriggerWorldTest, StaysFollowTheOrderBodiesEntered) {
    TriggerZone* z = Box("Z", Vec3(0), Vec3(2), true);
    // Made first but entering second, so creation order and entry order differ. Creation order
    // only settles arrivals within the same step.
    TriggerBody* early = Body("Early", Vec3(50, 0, 0));
    TriggerBody* late = Body("Late", Vec3(0));
    Step();
    early->transform()->SetPosition(Vec3(0));
    Step();
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("Z:Stay:Late", "Z:Stay:Early"));
    EXPECT_THAT(engine.triggers().BodiesIn(z), ElementsAre(late, early));
}

TEST_F(TriggerWorldTest, ABodyDestroyedOrSwitchedOffInsideLeavesOnceAndForGood) {
    struct Case {
        const char* name;
        // Only the plain Destroy is deferred; for it the journal is checked after the frame alone.
        bool atOnce;  // the leave notice comes right away, not at the end of the frame
        std::function<void(Engine&, TriggerBody*)> remove;
    };
    const Case cases[] = {
        {"destroyed", false, [](Engine& e, TriggerBody* b) { e.scene().Destroy(b->gameObject()); }},
        {"destroyed at once", true,
         [](Engine& e, TriggerBody* b) { e.scene().DestroyImmediate(b->gameObject()); }},
        {"deactivated", true, [](Engine&, TriggerBody* b) { b->gameObject()->SetActive(false); }},
        {"body disabled", true, [](Engine&, TriggerBody* b) { b->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        TriggerZone* z = Box("Z", Vec3(0));
        TriggerBody* b = Body("B", Vec3(0));
        // The id is taken while the body is alive, since two of the removals destroy its object
        // and leave the pointer b dangling.
        uint64_t bodyObject = b->gameObject()->id();
        Step();
        c.remove(engine, b);
        if (c.atOnce) {
            EXPECT_THAT(journal, ElementsAre("Z:Enter:B", "Z:Exit:B"));
        }
        engine.Frame(0.05f);  // fixed steps, then the end of the frame removes what was destroyed
        // The extra steps would reveal a second Exit, or a fresh Enter from a body that is
        // switched off but still in place.
        Step(2);
        EXPECT_THAT(journal, ElementsAre("Z:Enter:B", "Z:Exit:B"));
        EXPECT_THAT(engine.triggers().BodiesIn(z), IsEmpty());
        // The cases share one engine, so the zone and any body that was merely switched off have
        // to go before the next case, or they would add notices to its journal.
        engine.scene().DestroyImmediate(z->gameObject());
        if (GameObject* left = engine.scene().Find(bodyObject)) engine.scene().DestroyImmediate(left);
    }
}

TEST_F(TriggerWorldTest, AReactivatedBodyEntersAgain) {
    Box("Z", Vec3(0));
    TriggerBody* b = Body("B", Vec3(0));
    Step();
    // Off and on again with no step between. The Exit is sent at the switch-off itself; if it
    // waited for the next step, the body would seem never to have left and the second Enter would
    // be lost.
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("Z:Enter:B", "Z:Exit:B", "Z:Enter:B"));
}

TEST_F(TriggerWorldTest, AZoneSwitchedOffForgetsQuietlyAndSeesEveryoneAnewWhenBack) {
    TriggerZone* z = Box("Z", Vec3(0));
    Body("B", Vec3(0));
    Step();
    z->SetEnabled(false);
    Step();
    EXPECT_THAT(journal, ElementsAre("Z:Enter:B"));
    // The second Enter comes with no Exit before it, so a listener that counts bodies cannot rely
    // on paired notices across a zone's switch-off.
    z->SetEnabled(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("Z:Enter:B", "Z:Enter:B"));
}

TEST_F(TriggerWorldTest, ANoticeThatDestroysAnotherBodyMidStepGivesThatBodyItsLeave) {
    Box("First", Vec3(0));
    Box("Second", Vec3(0));
    Body("A", Vec3(0));
    TriggerBody* b = Body("B", Vec3(0));
    auto* first = engine.scene().FindByName("First")->GetComponent<ZoneListener>();
    first->onEnter = [&](TriggerBody* entered) {
        // The name check makes this run for A alone. A was made first, so its notice goes out
        // while B's arrival in the same zone is still to be told.
        if (entered->gameObject()->name() == "A") engine.scene().DestroyImmediate(b->gameObject());
    };
    Step();
    // B never entered anything, so it leaves nothing; Second never hears of it.
    EXPECT_THAT(journal, ElementsAre("First:Enter:A", "Second:Enter:A"));
    Step();
    EXPECT_THAT(journal, ElementsAre("First:Enter:A", "Second:Enter:A"));
}

TEST_F(TriggerWorldTest, LayersDecideWhoMeetsWhom) {
    // A chair's eat zone sees only belt slots that carry a dish.
    TriggerZone* eat = Box("Eat", Vec3(0));
    eat->detectLayers = {Layer::RailObject};
    TriggerBody* slot = Body("Slot", Vec3(0), 0, static_cast<int>(Layer::RailObject_Blank));
    Step();
    EXPECT_THAT(journal, IsEmpty());
    // The slot does not move at all: a change of layer is enough to make it enter or leave at the
    // next step.
    slot->gameObject()->SetLayer(static_cast<int>(Layer::RailObject));  // a chef put a dish on it
    Step();
    slot->gameObject()->SetLayer(static_cast<int>(Layer::RailObject_Blank));  // the customer took it
    Step();
    EXPECT_THAT(journal, ElementsAre("Eat:Enter:Slot", "Eat:Exit:Slot"));

    journal.clear();
    // The matrix bars a pair of layers everywhere, while detectLayers narrows a single zone. Stack
    // keeps its object's initial layer and sets no detectLayers, so the matrix alone keeps Boss
    // out and lets Worker in.
    engine.triggers().matrix().SetCollision(Layer::Default, Layer::Player, false);
    Box("Stack", Vec3(20, 0, 0));
    Body("Boss", Vec3(20, 0, 0), 0, static_cast<int>(Layer::Player));
    Body("Worker", Vec3(20, 0, 0), 0, static_cast<int>(Layer::Worker));
    Step();
    EXPECT_THAT(journal, ElementsAre("Stack:Enter:Worker"));
}

TEST_F(TriggerWorldTest, AnObjectNeverTriggersItsOwnZone) {
    TriggerZone* z = Box("Figure", Vec3(0));
    // The body sits at the centre of its own zone, so only the shared object can keep it from
    // entering.
    z->gameObject()->AddComponent<TriggerBody>();
    Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TriggerWorldTest, TheGridTestsOnlyBodiesNearAZone) {
    Box("Z", Vec3(0), Vec3(2));
    // Bodies stand 3 apart, x from -60 to 57 and z from -37 to 35. Only x = 20, z = 12 in the
    // loops, at (0, 0, -1), reaches the box; it lies exactly on a face, and touching counts.
    for (int x = 0; x < 40; ++x)
        for (int z = 0; z < 25; ++z) Body("B", Vec3(x * 3.0f - 60, 0, z * 3.0f - 37));
    Step();
    EXPECT_EQ(engine.triggers().BodyCount(), 1000u);
    EXPECT_LT(engine.triggers().LastTestCount(), 20u);  // a handful near the zone, not all 1,000
    EXPECT_EQ(journal.size(), 1u);                      // the one at the origin
}

TEST_F(TriggerWorldTest, AHugeBodyOrZoneIsStillFound) {
    Box("Small", Vec3(30, 0, 0), Vec3(1));
    Box("Huge", Vec3(0), Vec3(400));
    Body("Giant", Vec3(0), 100.0f);  // spans far more cells than the grid keeps per body
    // 150 from the origin, inside Huge's half size of 200 but far from Small, so it enters one
    // zone only.
    Body("Dot", Vec3(-150, 0, 0));
    Step();
    EXPECT_THAT(journal, ElementsAre("Small:Enter:Giant", "Huge:Enter:Giant", "Huge:Enter:Dot"));
}

TEST_F(TriggerWorldTest, TheEngineStepsZonesInItsFixedStep) {
    engine.time().fixedDeltaTime = 0.02f;
    Box("Z", Vec3(0));
    Body("B", Vec3(0));
    // Half a fixed step; the time carries over, and the next 0.01 completes the 0.02 that one step
    // needs.
    engine.Frame(0.01f);
    EXPECT_THAT(journal, IsEmpty());  // no fixed step due yet
    engine.Frame(0.01f);
    EXPECT_THAT(journal, ElementsAre("Z:Enter:B"));
}

}  // namespace
}  // namespace sakanova::engine
