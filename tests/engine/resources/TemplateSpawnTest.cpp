// A template built a share of objects a step (a stage behind the loading screen): it stays
// asleep until the last step, gives the very objects and references a build in one go gives,
// and a fault or a cancel part-way leaves nothing behind.
#include "engine/resources/TemplateSpawn.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/resources/TemplateLoader.h"
#include "engine/resources/TemplateTestComponents.h"

namespace sakanova::engine {
namespace {

using test::TestAwakeCounter;
using test::TestRefHolder;

// A room of nine objects: a prefab copy of three (built whole in one step), nested children
// and a holder whose references point forwards and into the prefab copy.
constexpr const char* kChair = R"({ "objects": [
    { "id": 1, "name": "Chair", "components": [ { "type": "TestRefTarget", "id": 2, "fields": { "value": 4 } } ],
      "children": [ { "name": "Seat", "children": [ { "name": "Cushion" } ] } ] } ] })";
constexpr const char* kRoom = R"({ "objects": [ { "id": 1, "name": "Room", "children": [
    { "name": "Watcher", "components": [ { "type": "TestAwakeCounter" }, { "type": "TestRefHolder", "fields": {
        "object": { "ref": 10 }, "transform": { "ref": 12 }, "target": { "ref": 10 } } } ] },
    { "id": 10, "name": "ChairA", "template": "Prefab/Chair" },
    { "name": "Shelf", "children": [ { "name": "Top", "children": [ { "id": 12, "name": "Lamp" } ] },
                                     { "name": "Bottom" } ] } ] } ] })";

// Every object under `root`, depth first, as "name/child/..." paths.
void Paths(const Transform* t, const std::string& prefix, std::vector<std::string>* out) {
    std::string here = prefix + t->gameObject()->name();
    out->push_back(here);
    for (Transform* c : t->children()) Paths(c, here + "/", out);
}

class TemplateSpawnTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TestAwakeCounter::awakeCount = 0;
        TestAwakeCounter::destroyCount = 0;
        TestRefHolder::awakeCount = 0;
        std::string error;
        ASSERT_TRUE(library.AddText("Prefab/Chair", kChair, &error)) << error;
        ASSERT_TRUE(library.AddText("Room", kRoom, &error)) << error;
    }
    // Steps `spawn` to its end; the steps it took.
    int Finish(TemplateSpawn& spawn, int objects, const std::function<void()>& betweenSteps = {}) {
        int steps = 1;
        while (!spawn.Step(objects) && steps < 100) {
            if (betweenSteps) betweenSteps();
            ++steps;
        }
        return steps;
    }

    Scene scene;
    TemplateLibrary library{""};
};

struct ShareCase {
    int objects;  // per step
    int steps;    // to the end, the wake included
};

class TemplateSpawnShares : public TemplateSpawnTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(TemplateSpawnShares, BuildsAsleepAShareAStepAndEndsAsTheWholeBuild) {
    std::string error;
    auto whole = TemplateLoader(scene, library).Instantiate("Room", nullptr, &error);
    ASSERT_TRUE(whole) << error;
    std::vector<std::string> expected;
    Paths(whole->root()->transform(), "", &expected);
    ASSERT_EQ(expected.size(), 9u) << "the fixture's room";
    for (GameObject* r : whole->roots) scene.DestroyImmediate(r);
    TestAwakeCounter::awakeCount = 0;
    TestRefHolder::awakeCount = 0;

    const size_t before = scene.ObjectCount();
    TemplateSpawn spawn(scene, library, "Room");
    size_t last = before;
    const int steps = Finish(spawn, GetParam().objects, [&] {
        // Between steps the room is there in part, asleep: nothing has woken yet.
        EXPECT_EQ(TestAwakeCounter::awakeCount, 0);
        EXPECT_FALSE(spawn.finished());
        EXPECT_GE(scene.ObjectCount(), last);
        last = scene.ObjectCount();
    });
    EXPECT_EQ(steps, GetParam().steps);
    ASSERT_TRUE(spawn.finished());
    ASSERT_FALSE(spawn.failed()) << spawn.error();
    ASSERT_EQ(spawn.instance().roots.size(), 1u);
    EXPECT_EQ(scene.ObjectCount() - before, expected.size());
    std::vector<std::string> got;
    Paths(spawn.instance().root()->transform(), "", &got);
    EXPECT_EQ(got, expected) << "the same objects in the same order";
    auto* holder = spawn.instance().Find<TestRefHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->refsSetAtAwake) << "references resolved before anything woke";
    EXPECT_EQ(holder->object.Get(), spawn.instance().Object(10));
    ASSERT_NE(holder->target.Get(), nullptr);
    EXPECT_EQ(holder->target->value, 4);
    EXPECT_EQ(holder->transform->gameObject()->name(), "Lamp");
    EXPECT_EQ(TestAwakeCounter::awakeCount, 1);
    EXPECT_TRUE(spawn.instance().root()->activeInHierarchy());
}

// One object a step: the room, the watcher, the chair copy whole (three), then the shelf's
// four one by one, then the wake.
INSTANTIATE_TEST_SUITE_P(Shares, TemplateSpawnShares,
                         ::testing::Values(ShareCase{1, 8}, ShareCase{3, 4}, ShareCase{1000, 2}));

TEST_F(TemplateSpawnTest, AFaultPartWayOrACancelLeavesNothingAndWakesNothing) {
    std::string error;
    ASSERT_TRUE(library.AddText("Broken", R"({ "objects": [ { "name": "Room", "children": [
        { "name": "Early", "components": [ { "type": "TestAwakeCounter" } ] },
        { "name": "A" }, { "name": "B" },
        { "name": "Late", "components": [ { "type": "TestRefTarget", "fields": { "value": "seven" } } ] } ] } ] })",
                                &error))
        << error;
    const size_t before = scene.ObjectCount();
    {
        TemplateSpawn spawn(scene, library, "Broken");
        Finish(spawn, 1);
        EXPECT_TRUE(spawn.failed());
        EXPECT_NE(spawn.error().find("Late"), std::string::npos) << spawn.error();
        EXPECT_NE(spawn.error().find("value"), std::string::npos) << spawn.error();
        EXPECT_TRUE(spawn.instance().roots.empty());
    }
    scene.EndOfFrame();
    EXPECT_EQ(scene.ObjectCount(), before) << "the objects built before the fault are gone";
    EXPECT_EQ(TestAwakeCounter::awakeCount, 0);

    for (int cancelAfter : {1, 3, 7}) {  // after 7 steps of one all stand, not yet woken
        TemplateSpawn spawn(scene, library, "Room");
        for (int i = 0; i < cancelAfter; ++i) spawn.Step(1);
        ASSERT_FALSE(spawn.finished()) << "cancelled after " << cancelAfter;
        EXPECT_GT(scene.ObjectCount(), before);
        spawn.Cancel();
        EXPECT_TRUE(spawn.failed());
        scene.EndOfFrame();
        EXPECT_EQ(scene.ObjectCount(), before) << "cancelled after " << cancelAfter << " steps";
        EXPECT_EQ(TestAwakeCounter::awakeCount, 0);
        EXPECT_TRUE(spawn.Step(1)) << "a cancelled spawn stays finished";
    }

    TemplateSpawn missing(scene, library, "Nowhere");
    EXPECT_TRUE(missing.Step(1));
    EXPECT_TRUE(missing.failed());
    EXPECT_NE(missing.error().find("Nowhere"), std::string::npos) << missing.error();
}

}  // namespace
}  // namespace sakanova::engine
