/*
 * Tests the path from JSON template files to live objects in a scene. Each test writes its files
 * into a temporary content folder, resets the library so that they are read afresh, and then
 * loads, validates or peeks at a template by its path. Successful loads are checked through the
 * returned instance, which maps the file's ids to live objects. Failed loads must leave the scene
 * as it was and give an error that leads to the fault. Static counters in the test components show
 * whether Awake or destruction ran.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/render/ShapeRenderer.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/resources/TemplateTestComponents.h"
#include "engine/scene/Layer.h"
#include "support/CliRun.h"

namespace sakanova::engine {
namespace {

using test::TestAwakeCounter;
using test::TestFieldBag;
using test::TestRefHolder;
using test::TestRefTarget;

// A throw-away content folder with the files a case needs.
class TemplateLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The content folder is one level below the temporary folder, which leaves room for files
        // that exist but lie outside the content.
        content = dir.path + "/content";
        std::filesystem::create_directories(content);
        // The counters are static and outlive each test, so they must start from zero here or one
        // test's loads would show up in the next.
        TestAwakeCounter::awakeCount = 0;
        TestAwakeCounter::destroyCount = 0;
        TestRefHolder::awakeCount = 0;
    }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::path p = std::filesystem::path(content) / rel;
        // Parent folders are created on the way, so a name such as "Prefab/Chair.json" needs no
        // preparation.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // Reads the files afresh (the library keeps what it parsed).
    void ResetLibrary() { library = TemplateLibrary(content); }
    std::optional<TemplateInstance> Load(const std::string& path, std::string* error) {
        // The loader is made anew for each call, while the scene and the library are shared.
        // Objects from an earlier load in the same test stay in the scene.
        TemplateLoader loader(scene, library);
        return loader.Instantiate(path, nullptr, error);
    }

    test::TempDir dir;
    std::string content;
    Scene scene;
    // Not usable as it stands: a test calls ResetLibrary after writing its files and before its
    // first load, which points the library at the content folder.
    TemplateLibrary library{""};
};

// Table of faulty templates. Each case gives the objects that follow a healthy first object and
// the fragments the error must contain. The same checks then run for every case: the load fails,
// the error is one line, no object remains and no Awake or destroy was counted.
TEST_F(TemplateLoaderTest, BrokenTemplatesFailWholeWithAMessageNamingFileObjectAndField) {
    // Every case has an awake-counting object before the fault: a failed template wakes nothing.
    const std::string counter = R"({ "name": "Early", "components": [ { "type": "TestAwakeCounter" } ] })";
    struct Case {
        const char* what;
        std::string body;  // the objects after the counter
        std::vector<std::string> expect;
    } cases[] = {
        {"syntax error",
         R"({ "name": "Floor", "position": [0, 0 0] })",
         {"Bad.json", "JSON syntax error at line 4, column"}},
        {"unknown component type",
         R"({ "name": "Floor", "components": [ { "type": "Carpet" } ] })",
         {"Bad.json", "object 'Floor'", "unknown component type 'Carpet'"}},
        {"unknown field",
         R"({ "name": "Floor", "components": [ { "type": "ShapeRenderer", "fields": { "colour": [1, 1, 1, 1] } } ] })",
         {"Bad.json", "object 'Floor'", "ShapeRenderer", "unknown field 'colour'", "color"}},
        {"wrong value type",
         R"({ "name": "Floor", "components": [ { "type": "ShapeRenderer", "fields": { "size": "big" } } ] })",
         {"Bad.json", "object 'Floor'", "field 'size'", "expected an array of 3 numbers"}},
        {"wrong element type in a list",
         R"({ "name": "Bag", "components": [ { "type": "TestFieldBag", "fields": { "levels": [1, 2.5] } } ] })",
         {"object 'Bag'", "field 'levels[1]'", "whole number"}},
        {"unknown enumeration name",
         R"({ "name": "Floor", "components": [ { "type": "ShapeRenderer", "fields": { "shape": "Hexagon" } } ] })",
         {"object 'Floor'", "field 'shape'", "\"Hexagon\"", "Box"}},
        {"dangling reference",
         R"({ "id": 5, "name": "Holder", "components": [ { "type": "TestRefHolder", "fields": { "target": { "ref": 99 } } } ] })",
         {"Bad.json", "object 'Holder' (id 5)", "field 'target'", "dangling reference", "99"}},
        {"reference of the wrong kind",
         R"({ "id": 5, "name": "Holder", "components": [ { "type": "TestRefHolder", "fields": { "target": { "ref": 5 } } } ] })",
         {"object 'Holder'", "field 'target'", "has no TestRefTarget"}},
        {"unknown object key",
         R"({ "name": "Floor", "positon": [0, 0, 0] })",
         {"object 'Floor'", "unknown key 'positon'"}},
        {"unknown layer",
         R"({ "name": "Floor", "layer": "Lava" })",
         {"object 'Floor'", "field 'layer'", "Lava"}},
        {"id used twice",
         R"({ "id": 3, "name": "A" }, { "id": 3, "name": "B" })",
         {"object 'B' (id 3)", "id 3 is used twice"}},
        {"prefab path leaving the content folder",
         R"({ "name": "Chef", "template": "../outside" })",
         {"object 'Chef'", "leaves the content folder"}},
        {"absolute prefab path",
         R"({ "name": "Chef", "template": "/etc/passwd" })",
         {"object 'Chef'", "leaves the content folder"}},
        {"prefab through a link leading outside",
         R"({ "name": "Chef", "template": "Prefab/Escape" })",
         {"object 'Chef'", "leaves the content folder"}},
        {"missing prefab",
         R"({ "name": "Chef", "template": "Prefab/Nowhere" })",
         {"object 'Chef'", "Prefab/Nowhere", "not found"}},
        {"prefab cycle",
         R"({ "name": "Loop", "template": "Prefab/LoopA" })",
         {"Bad.json > Prefab/LoopA.json > Prefab/LoopB.json: object 'B'", "prefab cycle",
          "Prefab/LoopA > Prefab/LoopB > Prefab/LoopA"}},
        {"fault inside a prefab",
         R"({ "name": "Chef", "template": "Prefab/BadInside" })",
         {"Bad.json > Prefab/BadInside.json", "object 'Inner'", "unknown field 'nope'"}},
    };
    // Real files outside the content folder, so that only the path rule stops them.
    std::ofstream(dir.path + "/outside.json") << R"({ "objects": [] })";
    std::ofstream(dir.path + "/elsewhere.json") << R"({ "objects": [] })";
    std::filesystem::create_directories(content + "/Prefab");
    // The link's own path lies inside the content folder and only its target is outside, so
    // comparing path text is not enough to refuse it; the link has to be resolved.
    std::filesystem::create_symlink(dir.path + "/elsewhere.json", content + "/Prefab/Escape.json");
    // A asks for LoopB and B asks for LoopA again. The fault is therefore found at object 'B', and
    // the error shows the chain of files that led there.
    Write("Prefab/LoopA.json", R"({ "objects": [ { "name": "A", "template": "Prefab/LoopB" } ] })");
    Write("Prefab/LoopB.json", R"({ "objects": [ { "name": "B", "template": "Prefab/LoopA" } ] })");
    Write(
        "Prefab/BadInside.json",
        R"({ "objects": [ { "name": "Inner", "components": [ { "type": "Stage", "fields": { "nope": 1 } } ] } ] })");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("Bad.json", "{\n  \"objects\": [\n    " + counter + ",\n    " + c.body + "\n  ]\n}\n");
        // Bad.json is rewritten for each case. Without the reset the library could answer with the
        // parsed content of the previous case.
        ResetLibrary();
        // Taken before the load, so the check below compares the scene with itself and does not
        // depend on what it already held.
        size_t before = scene.ObjectCount();
        std::string error;
        EXPECT_FALSE(Load("Bad", &error).has_value());
        for (const std::string& e : c.expect) EXPECT_NE(error.find(e), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
        EXPECT_EQ(scene.ObjectCount(), before) << "half-built objects left: " << error;
        // The object 'Early' stands before the fault, so a loader that woke objects one by one as
        // it built them would count 1 here.
        EXPECT_EQ(TestAwakeCounter::awakeCount, 0);
        EXPECT_EQ(TestAwakeCounter::destroyCount, 0);
    }
}

TEST_F(TemplateLoaderTest, AMissingTemplateFileIsNamed) {
    ResetLibrary();
    std::string error;
    EXPECT_FALSE(Load("Stage/Stage09", &error).has_value());
    // The caller passes the path without an extension, but the error must name the real file, with
    // .json.
    EXPECT_NE(error.find("Stage/Stage09.json"), std::string::npos) << error;
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(TemplateLoaderTest, EveryFieldTypeReadsAndWritesBackTheSameValues) {
    // The values are picked to expose lossy conversions: 9000000000 does not fit in 32 bits, 0.1
    // has no exact binary form, the label has a non-ASCII letter, and the lists cover plain
    // values, enumerations, vectors and nested structures.
    Json fields = Json::parse(R"({
        "flag": false, "count": -7, "big": 9000000000, "speed": 0.1, "precise": 0.123456789,
        "label": "sushi \u00e9", "v2": [3, 4], "v3": [5, 6, 7], "v4": [1, 2, 3, 4], "tint": [0.5, 0.25, 0, 1],
        "turn": [10, 20, 30], "range": [0.5, 1.5], "irange": [-1, 9],
        "curve": { "keys": [[0, 0, 1, 1], [0.5, 2, 0, 0], [1, 1, -1, -1]] },
        "color": "Blue", "levels": [3, 1, 2], "names": ["a", "b"], "colors": ["Red", "Blue"],
        "points": [[1, 2, 3], [4, 5, 6]], "bits": [true, false, true], "ranges": [[1, 2]],
        "inner": { "a": 5, "b": 0.75 }, "inners": [ { "a": 1, "b": 2 }, { "a": 3, "b": 4 } ]
    })");
    // The additional brace levels make one-element arrays, so the document reads as an "objects"
    // list with one object whose "components" list has one entry.
    Json doc = {{"objects",
                 {{{"id", 1},
                   {"name", "Bag"},
                   {"components", {{{"type", "TestFieldBag"}, {"id", 2}, {"fields", fields}}}}}}}};
    Write("Bag.json", doc.dump());
    ResetLibrary();
    std::string error;
    auto inst = Load("Bag", &error);
    ASSERT_TRUE(inst) << error;
    auto* bag = inst->root()->GetComponent<TestFieldBag>();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->color, test::TestColor::Blue);
    EXPECT_EQ(bag->big, 9000000000LL);
    // The second curve key is [0.5, 2, 0, 0]. At exactly its time, 0.5, the curve must return its
    // value, 2.
    EXPECT_FLOAT_EQ(bag->curve.Evaluate(0.5f), 2.0f);
    // Multiplying by the inverse of the expected rotation leaves only the difference between the
    // two, whose angle must be close to 0 degrees.
    EXPECT_NEAR(glm::degrees(glm::angle(bag->turn * glm::inverse(QuatFromEuler({10, 20, 30})))), 0.0f, 0.01f);

    const ComponentInfo* info = ComponentRegistry::Get().Find("TestFieldBag");
    // Goes through the keys of the input, so a field added to the JSON above is checked without
    // further code.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        Json back = info->Read(*bag, *info->FindField(it.key()));
        // The turn is held as a quaternion and converted back to angles, which costs some
        // precision, so it is compared with a tolerance. The other fields must match exactly.
        if (it.key() == "turn") {
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i].get<double>(), (*it)[i].get<double>(), 1e-3);
        } else {
            EXPECT_EQ(back, *it) << it.key() << " wrote " << back.dump();
        }
    }
}

// References are written by file id, with an optional path to a child, and must point to live
// objects once the load is done. The test also turns live references back into file ids.
TEST_F(TemplateLoaderTest, ReferencesResolveAfterTheWholeFileIncludingForwardOnes) {
    // The holder comes first and points at things defined after it.
    Write("Refs.json", R"({ "objects": [
        { "id": 1, "name": "Holder", "components": [ { "type": "TestRefHolder", "id": 2, "fields": {
            "object": { "ref": 10 }, "transform": { "ref": 12 },
            "target": { "ref": 11 },
            "targets": [ { "ref": 10 }, { "ref": 13 }, { "ref": 10, "path": "Slots/Slot2" }, null ] } } ] },
        { "id": 10, "name": "Box", "components": [ { "type": "TestRefTarget", "id": 11, "fields": { "value": 1 } } ],
          "children": [ { "name": "Slots", "children": [
              { "name": "Slot1" },
              { "name": "Slot2", "components": [ { "type": "TestDerivedTarget", "fields": { "value": 3 } } ] } ] } ] },
        { "id": 12, "name": "Anchor", "position": [1, 2, 3],
          "components": [ { "type": "TestRefTarget", "id": 13, "fields": { "value": 2 } } ] }
    ] })");
    ResetLibrary();
    std::string error;
    auto inst = Load("Refs", &error);
    ASSERT_TRUE(inst) << error;
    auto* holder = inst->Find<TestRefHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->object.Get(), inst->Object(10));
    // Id 12 belongs to the object "Anchor", not to a component, yet it fills a transform field:
    // the loader takes that object's transform.
    ASSERT_NE(holder->transform.Get(), nullptr);
    EXPECT_EQ(holder->transform->gameObject()->name(), "Anchor");
    EXPECT_EQ(holder->transform->position(), Vec3(1, 2, 3));
    ASSERT_NE(holder->target.Get(), nullptr);
    EXPECT_EQ(holder->target->value, 1);
    ASSERT_EQ(holder->targets.size(), 4u);
    EXPECT_EQ(holder->targets[0]->value, 1);  // an object id for a component field: its component
    EXPECT_EQ(holder->targets[1]->value, 2);  // a component id
    EXPECT_EQ(holder->targets[2]->value, 3);  // a child by path; a subclass fits a base-typed field
    // A null entry keeps its place in the list as an empty reference, which is why the size above
    // is 4 and not 3.
    EXPECT_FALSE(holder->targets[3]);
    // References must be filled in before Awake runs, so that components can use them there.
    EXPECT_TRUE(holder->refsSetAtAwake);
    EXPECT_EQ(TestRefHolder::awakeCount, 1);

    // References write back as the file's ids.
    std::map<uint64_t, int64_t> back;
    // The instance maps file ids to live ids. Writing needs the opposite direction, so the map is
    // turned around.
    for (auto [fileId, live] : inst->ids) back[live] = fileId;
    // The writer asks this function for the file id of a live object. nullopt means that the
    // object has no id in this file.
    FieldWriteContext ctx{[&](uint64_t live) -> std::optional<int64_t> {
        auto it = back.find(live);
        return it == back.end() ? std::nullopt : std::optional<int64_t>(it->second);
    }};
    const ComponentInfo* info = ComponentRegistry::Get().Find("TestRefHolder");
    // The field holds a transform, but the written id is 12, that of its object, just as the file
    // had it.
    EXPECT_EQ(info->Read(*holder, *info->FindField("transform"), ctx), Json::parse(R"({"ref": 12})"));
    EXPECT_EQ(info->Read(*holder, *info->FindField("target"), ctx), Json::parse(R"({"ref": 11})"));
}

// One prefab is placed twice with different settings, a second one has two roots, and a watcher
// refers to the instances from outside. This covers what an entry replaces, what it keeps and how
// far references reach.
TEST_F(TemplateLoaderTest, PrefabsAreInstancedWithTheEntrysTransformAndOverrides) {
    Write("Prefab/Chair.json", R"({ "objects": [
        { "id": 1, "name": "Chair", "position": [9, 9, 9], "components": [
            { "type": "TestRefTarget", "id": 2, "fields": { "value": 4 } },
            { "type": "TestRefHolder", "fields": { "object": { "ref": 3 }, "transform": { "ref": 3 }, "target": { "ref": 2 } } } ],
          "children": [ { "id": 3, "name": "Seat", "position": [0, 0.5, 1] } ] } ] })");
    Write("Prefab/Pair.json", R"({ "objects": [ { "name": "Left" }, { "name": "Right" } ] })");
    // The prefab is named once without and once with .json, and both forms must find the same
    // file.
    Write("Room.json", R"({ "objects": [ { "id": 1, "name": "Room", "children": [
        { "id": 10, "name": "ChairA", "template": "Prefab/Chair", "position": [2, 0, 0], "rotation": [0, 90, 0] },
        { "id": 11, "template": "Prefab/Chair.json", "position": [-2, 0, 0], "active": false,
          "overrides": { "TestRefTarget": { "value": 8 } } },
        { "id": 12, "name": "Pair", "template": "Prefab/Pair" },
        { "name": "Watcher", "components": [ { "type": "TestRefHolder", "fields": {
            "object": { "ref": 11 }, "transform": { "ref": 10, "path": "Seat" }, "target": { "ref": 11 } } } ] } ] } ] })");
    ResetLibrary();
    std::string error;
    auto inst = Load("Room", &error);
    ASSERT_TRUE(inst) << error;
    // The id of an entry leads to the root object of its prefab instance, not to the ids used
    // inside the prefab.
    GameObject* a = inst->Object(10);
    GameObject* b = inst->Object(11);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "ChairA");
    EXPECT_EQ(b->name(), "Chair");  // no name given: the prefab's
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_FALSE(b->activeSelf());
    // The entry's transform replaces the prefab root's; the child keeps its local place.
    Vec3 seat = a->FindChild("Seat")->transform()->position();
    // The seat's local place (0, 0.5, 1) turned 90 degrees about Y becomes (1, 0.5, 0). Adding the
    // chair's position (2, 0, 0) gives (3, 0.5, 0). If the prefab's own (9, 9, 9) still counted, x
    // would be far off.
    EXPECT_NEAR(seat.x, 3.0f, 1e-4f);
    EXPECT_NEAR(seat.y, 0.5f, 1e-4f);
    EXPECT_NEAR(seat.z, 0.0f, 1e-4f);
    EXPECT_EQ(a->GetComponent<TestRefTarget>()->value, 4);
    // The override reaches only the entry that has it: this chair has 8, while the other keeps the
    // prefab's 4.
    EXPECT_EQ(b->GetComponent<TestRefTarget>()->value, 8);
    // Each instance's references stay inside that instance.
    EXPECT_EQ(a->GetComponent<TestRefHolder>()->object.Get(), a->FindChild("Seat"));
    EXPECT_EQ(b->GetComponent<TestRefHolder>()->object.Get(), b->FindChild("Seat"));
    // Several roots become children of the entry's object.
    GameObject* pair = inst->Object(12);
    // The entry has one object for its id, name and transform, so the roots "Left" and "Right" are
    // placed under it in file order.
    ASSERT_EQ(pair->transform()->childCount(), 2);
    EXPECT_EQ(pair->transform()->GetChild(1)->gameObject()->name(), "Right");
    auto* watcher = inst->root()->FindChild("Watcher")->GetComponent<TestRefHolder>();
    EXPECT_EQ(watcher->object.Get(), b);
    EXPECT_EQ(watcher->target->value, 8);
    // The path is followed from the root of the instance with id 10, so it finds that chair's seat
    // and not the other's.
    EXPECT_EQ(watcher->transform->gameObject(), a->FindChild("Seat"));
    // Awake ran for the active chair and the watcher, not for the inactive chair.
    EXPECT_EQ(TestRefHolder::awakeCount, 2);
}

TEST_F(TemplateLoaderTest, IdsInsideAPrefabArePrivateToIt) {
    Write("Prefab/Chair.json",
          R"({ "objects": [ { "id": 1, "name": "Chair", "children": [ { "id": 3, "name": "Seat" } ] } ] })");
    // Id 3 exists only inside the chair prefab, so the room cannot see it. Outside code reaches
    // the seat through the entry instead, with { "ref": 10, "path": "Seat" }.
    Write("Room.json", R"({ "objects": [ { "id": 10, "template": "Prefab/Chair" },
        { "name": "Watcher", "components": [ { "type": "TestRefHolder", "fields": { "object": { "ref": 3 } } } ] } ] })");
    ResetLibrary();
    std::string error;
    EXPECT_FALSE(Load("Room", &error));
    EXPECT_NE(error.find("dangling reference {\"ref\": 3}"), std::string::npos) << error;
}

// Loading stops with a single error, while Validate goes on and returns one message per problem in
// the order of the objects. It is given only the library and no scene.
TEST_F(TemplateLoaderTest, ValidateListsEveryProblemAndBuildsNothing) {
    Write("Two.json", R"({ "objects": [
        { "name": "A", "components": [ { "type": "Carpet" } ] },
        { "name": "B", "components": [ { "type": "ShapeRenderer", "fields": { "shape": 3 } } ] },
        { "name": "C", "components": [ { "type": "TestRefHolder", "fields": { "target": { "ref": 77 } } } ] } ] })");
    ResetLibrary();
    auto problems = TemplateLoader::Validate(library, "Two");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("object 'A'"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("object 'B'"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("object 'C'"), std::string::npos) << problems[2];
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(TestRefHolder::awakeCount, 0);
}

// Peeking answers a question about a template from its data alone. A field that is not written
// gives the component's default; a component or file that does not exist gives no value.
TEST_F(TemplateLoaderTest, PeekReadsAFieldWithoutBuildingAndFallsBackToTheDefault) {
    Write(
        "Stage/Buffet.json",
        R"({ "objects": [ { "name": "S", "components": [ { "type": "Stage", "fields": { "m_buffet": true } } ] } ] })");
    Write("Stage/Plain.json", R"({ "objects": [ { "name": "S", "components": [ { "type": "Stage" } ] } ] })");
    Write("Prefab/BuffetRoot.json",
          R"({ "objects": [ { "name": "R", "components": [ { "type": "Stage" } ] } ] })");
    Write(
        "Stage/Wrapped.json",
        R"({ "objects": [ { "template": "Prefab/BuffetRoot", "overrides": { "Stage": { "m_buffet": true } } } ] })");
    ResetLibrary();
    EXPECT_EQ(library.PeekField("Stage/Buffet", "Stage", "m_buffet"), Json(true));
    // The component is there but the field is not written, so the answer is the default, false,
    // and not an empty result.
    EXPECT_EQ(library.PeekField("Stage/Plain", "Stage", "m_buffet"), Json(false));
    // The prefab's component leaves the field out and the entry's override sets it, so peeking
    // must follow the prefab and apply the overrides as a load would.
    EXPECT_EQ(library.PeekField("Stage/Wrapped", "Stage", "m_buffet"), Json(true));
    // An absent component differs from an unset field: there is nothing to take a default for, so
    // the result is empty.
    EXPECT_FALSE(library.PeekField("Stage/Plain", "Camera", "fieldOfView"));
    EXPECT_FALSE(library.PeekField("Stage/Missing", "Stage", "m_buffet"));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(TemplateLoaderTest, ObjectKeysTakeDefaultsAndNamedLayers) {
    // The first object has nothing but an id and shows the defaults. The second sets its keys,
    // with the layer given by name.
    Write("Keys.json", R"({ "objects": [ { "id": 1 },
        { "name": "Rail", "tag": "Slot", "layer": "RailObject_Blank", "scale": [2, 2, 2], "rotation": [0, 180, 0] } ] })");
    ResetLibrary();
    std::string error;
    auto inst = Load("Keys", &error);
    ASSERT_TRUE(inst) << error;
    // Roots keep the order of the file, which the two index accesses below rely on.
    ASSERT_EQ(inst->roots.size(), 2u);
    GameObject* plain = inst->roots[0];
    EXPECT_EQ(plain->name(), "GameObject");
    EXPECT_EQ(plain->tag(), "Untagged");
    EXPECT_EQ(plain->layer(), NameToLayer("Default"));
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_EQ(plain->transform()->localPosition(), Vec3(0));
    GameObject* rail = inst->roots[1];
    EXPECT_EQ(rail->tag(), "Slot");
    EXPECT_EQ(rail->layer(), static_cast<int>(Layer::RailObject_Blank));
    EXPECT_EQ(rail->transform()->localScale(), Vec3(2));
    // Half a turn about Y reverses the forward direction along z, so the value is -1. The
    // tolerance absorbs the rounding of the rotation.
    EXPECT_NEAR(rail->transform()->forward().z, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace sakanova::engine
