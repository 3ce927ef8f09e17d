/*
 * Checks what the component registry reports about components: their field names, type names,
 * defaults, enum choices and struct members. The first two tests read the shared registry through
 * ComponentRegistry::Get(), which must already hold both the test components and the game's own.
 * They fix names and defaults as literals, so renaming a field or changing a listed default means
 * changing the table here too. The last test fills a registry of its own to provoke a name clash.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ShapeRenderer.h"
#include "engine/resources/TemplateTestComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/VariableManager.h"

namespace sakanova::engine {
namespace {

// Looks a field up in the shared registry and records a failure if the type or the field is
// missing. It uses EXPECT and not ASSERT because the fatal macros can only be used in functions
// that return void.
const FieldInfo& FieldOf(const char* type, const char* field) {
    const ComponentInfo* info = ComponentRegistry::Get().Find(type);
    EXPECT_NE(info, nullptr) << type << " is not registered";
    // Static because it is returned by reference and has to outlive the call. With it a missing
    // field makes the caller's own checks fail, and the remaining cases still run.
    static FieldInfo none;
    if (!info) return none;
    const FieldInfo* f = info->FindField(field);
    EXPECT_NE(f, nullptr) << type << " has no field " << field;
    return f ? *f : none;
}

// Covers each kind of field with at least one row: plain values, vectors, enums, structs,
// references and lists of them. The type name is a composed string, so a list of references to
// TestRefTarget reads "list<ref<TestRefTarget>>". The rows for game components also pin the
// defaults the game starts from, such as 40.0 for the camera's fieldOfView.
TEST(ComponentRegistry, ListsEveryFieldWithItsTypeAndDefault) {
    struct Case {
        const char* type;
        const char* field;
        const char* typeName;
        const char* defaultJson;
    } cases[] = {
        {"TestFieldBag", "flag", "bool", "true"},
        {"TestFieldBag", "count", "int", "3"},
        {"TestFieldBag", "big", "int64", "5000000000"},
        {"TestFieldBag", "speed", "float", "1.5"},
        {"TestFieldBag", "precise", "double", "0.25"},
        {"TestFieldBag", "label", "string", "\"bag\""},
        {"TestFieldBag", "v2", "Vec2", "[1.0,2.0]"},
        {"TestFieldBag", "v3", "Vec3", "[1.0,2.0,3.0]"},
        {"TestFieldBag", "tint", "Vec4", "[1.0,0.5,0.25,1.0]"},
        {"TestFieldBag", "turn", "Quat", "[0.0,0.0,0.0]"},
        {"TestFieldBag", "range", "Range", "[0.2,0.3]"},
        {"TestFieldBag", "irange", "IntRange", "[2,4]"},
        {"TestFieldBag", "curve", "AnimationCurve", "{\"keys\":[]}"},
        {"TestFieldBag", "color", "enum", "\"Green\""},
        {"TestFieldBag", "levels", "list<int>", "[1,2]"},
        {"TestFieldBag", "colors", "list<enum>", "[]"},
        {"TestFieldBag", "points", "list<Vec3>", "[]"},
        {"TestFieldBag", "bits", "list<bool>", "[]"},
        {"TestFieldBag", "inner", "struct", "{\"a\":1,\"b\":2.5}"},
        {"TestFieldBag", "inners", "list<struct>", "[]"},
        {"TestRefHolder", "object", "ref<GameObject>", "null"},
        {"TestRefHolder", "transform", "ref<Transform>", "null"},
        {"TestRefHolder", "target", "ref<TestRefTarget>", "null"},
        {"TestRefHolder", "targets", "list<ref<TestRefTarget>>", "[]"},
        {"TestDerivedTarget", "value", "int", "0"},  // inherited
        {"TestDerivedTarget", "extra", "string", "\"x\""},
        {"ShapeRenderer", "shape", "enum", "\"Box\""},
        {"ShapeRenderer", "size", "Vec3", "[1.0,1.0,1.0]"},
        {"Camera", "fieldOfView", "float", "40.0"},
        {"Stage", "m_buffet", "bool", "false"},
        {"GameManager", "stageList", "list<string>", "[\"Stage/Stage01\"]"},
        {"GameManager", "Develop", "bool", "false"},
        {"VariableManager", "payType", "enum", "\"None\""},
        {"VariableManager", "ShipGenerateTime", "Range", "[15.0,30.0]"},
        {"VariableManager", "EnableServingStackCount", "IntRange", "[2,4]"},
        {"VariableManager", "IncomeTimeMinMinute", "int", "1"},
    };
    for (const Case& c : cases) {
        const FieldInfo& f = FieldOf(c.type, c.field);
        EXPECT_EQ(f.type, c.typeName) << c.type << "." << c.field;
        // The expected text is parsed first, so the comparison is between JSON values and not
        // spellings; a string default therefore needs its own quotes inside the literal, as in
        // "\"bag\"".
        EXPECT_EQ(f.defaultValue, Json::parse(c.defaultJson)) << c.type << "." << c.field;
    }
    // Choices are names in the order Entries() gives them; Blue's value of 7 does not appear.
    EXPECT_EQ(FieldOf("TestFieldBag", "color").choices, (std::vector<std::string>{"Red", "Green", "Blue"}));
    EXPECT_EQ(FieldOf("TestFieldBag", "inner").members.size(), 2u);
    // Copies the list, and looks for one known name only, so that shapes can be added or reordered
    // without touching this test.
    auto shapes = FieldOf("ShapeRenderer", "shape").choices;
    EXPECT_NE(std::find(shapes.begin(), shapes.end(), "Quad"), shapes.end());
}

// Guards the tuning names against a rename or a dropped registration. The check runs one way: a
// name listed here must exist as a field, but a field that is registered and not listed here goes
// unnoticed. Types and defaults are not looked at; the table in the test above covers a few of
// them.
TEST(ComponentRegistry, VariableManagerListsEveryTuningValue) {
    const char* names[] = {"payType",
                           "PayTime",
                           "InteractionPayMoneyCurve",
                           "InteractionPayMoneyCurveTick",
                           "InteractionPayMoneyCurveMaxTime",
                           "InteractionFreeAdsTime",
                           "InteractionTime",
                           "InteractionOutMagnitude",
                           "StealWorkerSeatTime",
                           "FishingFlyMoveSpeed",
                           "FishingFlyRotSpeed",
                           "FishFlyAnimationCurve",
                           "MoneyFlyMoveSpeed",
                           "ObjectPickupWaitTime",
                           "ObjectPickupInterval",
                           "ObjectPushupInterval",
                           "SushibarOpen",
                           "DishDistance",
                           "RailSpace",
                           "RailCornerDistance",
                           "RailSpeed",
                           "BuffetChairSearchTime",
                           "BuffetFoodPickupTime",
                           "FoodObject",
                           "BuffetWaitFoodTime01",
                           "BuffetWaitFoodTime02",
                           "ChairDishMaxCount",
                           "EatTime",
                           "TunaEatTime",
                           "WaitingDistance",
                           "MoveSpeed",
                           "RotateSpeed",
                           "CounterTime",
                           "MoneyPerBundle",
                           "MoneyFlyCount",
                           "MoneyPickupCount",
                           "MoneyPickupAnimationCurve",
                           "MoneyPickupCountIncreaseTime",
                           "MoneyPickupInterval",
                           "WasherTime",
                           "WorkerMoveSpeed",
                           "WorkerMoveMaxSpeed",
                           "WorkerMoveRotateSpeed",
                           "WorkerMoveMaxRotateSpeed",
                           "GenerateOnSeat",
                           "ResearchTime",
                           "EnableServingFishNeedCount",
                           "EnableServingStackCount",
                           "VIPWaitTime",
                           "VIPInteractionTime",
                           "TunaPieceCount",
                           "ShipSpeed",
                           "ShipInteractionTime",
                           "ShipGenerateTime",
                           "IncomeTimeMinMinute",
                           "BoostTime",
                           "BoostEffect"};
    const ComponentInfo* info = ComponentRegistry::Get().Find("VariableManager");
    // Fatal, since the loop below dereferences info. Inside the loop EXPECT is used instead, so
    // one run reports all missing names.
    ASSERT_NE(info, nullptr);
    for (const char* n : names) EXPECT_NE(info->FindField(n), nullptr) << n;
}

// A subclass that forgot SAKANOVA_COMPONENT carries its base's name.
class TestUnnamedTarget : public test::TestRefTarget {};

// Works on a local registry, so the deliberate clash does not show up among the problems of the
// shared one.
TEST(ComponentRegistry, ANameRegisteredTwiceIsReportedAndTheFirstStays) {
    ComponentRegistry registry;
    EXPECT_TRUE(registry.Register<test::TestRefTarget>());
    // TestUnnamedTarget inherits the name "TestRefTarget", which is already taken, so Register
    // returns false and adds one problem to the list.
    EXPECT_FALSE(registry.Register<TestUnnamedTarget>());
    auto problems = registry.Problems();
    // Fatal because problems[0] is read next.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("'TestRefTarget' is registered twice"), std::string::npos) << problems[0];
    // The type name alone can't tell which class won, as both carry the same one. Creating an
    // object and casting it to the subclass can: a null result means the first registration was
    // kept.
    auto made = registry.Find("TestRefTarget")->create();
    EXPECT_EQ(dynamic_cast<TestUnnamedTarget*>(made.get()), nullptr);
    // An unknown name gives null and not an error, which is what FieldOf above relies on.
    EXPECT_EQ(registry.Find("NoSuchComponent"), nullptr);
}

}  // namespace
}  // namespace sakanova::engine
