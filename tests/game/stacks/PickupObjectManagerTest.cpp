/*
 * Checks the pool that hands out items by type and takes them back for reuse. Items are made by a
 * spawner in code, except in the last test, which goes through the templates. An item moves from
 * being created and in use to being returned, switched off, parented to the pool and queued under
 * its type, and from there to being issued again. The tests follow that circle through its awkward
 * turns: double returns, items destroyed while pooled, returns in mid-flight and types that have
 * no pool.
 */
#include "game/stacks/PickupObjectManager.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/stacks/ItemTestSupport.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using T = PickupObjectType;

class PickupPool : public ::testing::Test {
  protected:
    test::EngineFixture f;
    PickupObjectManager* pool = test::CodeItemPool();
};

// The plate returned between the two fish does not disturb their order, because each type has its
// own queue, while UseCount runs over all types.
TEST_F(PickupPool, ReturnedItemsComeBackFirstInFirstOut) {
    PickupObject* a = pool->CreatePickupObject(T::Fish01);
    PickupObject* b = pool->CreatePickupObject(T::Fish01);
    PickupObject* other = pool->CreatePickupObject(T::Dish);
    EXPECT_EQ(pool->UseCount(), 3);
    pool->ReturnPickupObject(a, true);
    pool->ReturnPickupObject(other, true);
    pool->ReturnPickupObject(b, true);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->UseCount(), 0);

    EXPECT_EQ(pool->CreatePickupObject(T::Fish01), a);
    EXPECT_EQ(pool->CreatePickupObject(T::Fish01), b);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    PickupObject* fresh = pool->CreatePickupObject(T::Fish01);  // pool empty: a new copy
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_EQ(pool->UseCount(), 3);
}

// If the second return queued the item again, the next two requests would both get the same object
// and two owners would move it.
TEST_F(PickupPool, ReturningTwiceKeepsOneEntry) {
    PickupObject* a = pool->CreatePickupObject(T::Money);
    pool->ReturnPickupObject(a, true);
    pool->ReturnPickupObject(a, true);
    EXPECT_EQ(pool->PoolCount(T::Money), 1);
    EXPECT_EQ(pool->CreatePickupObject(T::Money), a);
    EXPECT_NE(pool->CreatePickupObject(T::Money), a);
}

TEST_F(PickupPool, TypesWithoutAPoolAreRefusedWithAMessage) {
    for (T type : {T::None, T::Fish, T::Farm, static_cast<T>(11), static_cast<T>(9999)}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Cleared for each type, so the last line must come from this very call and not from the
        // type before.
        engine::Log::Clear();
        EXPECT_EQ(pool->CreatePickupObject(type), nullptr);
        EXPECT_EQ(pool->UseCount(), 0);
        // Has to stop the test on an empty log, since back() needs at least one line.
        ASSERT_FALSE(engine::Log::Lines().empty());
        EXPECT_NE(engine::Log::Lines().back().find("no pool for"), std::string::npos);
    }
}

TEST_F(PickupPool, ACopyDestroyedInThePoolIsReplacedByAFreshOne) {
    PickupObject* a = pool->CreatePickupObject(T::Radish);
    pool->ReturnPickupObject(a, true);
    // Destroyed at once, so the queue is left with an entry whose object is gone, and the next
    // request has to pass over it. The test does not compare the new item with the old pointer, as
    // the memory may be used again.
    f.engine.scene().DestroyImmediate(a->gameObject());
    PickupObject* b = pool->CreatePickupObject(T::Radish);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->PickupObjectType(), T::Radish);
    EXPECT_TRUE(b->gameObject()->activeSelf());
}

TEST_F(PickupPool, AReissuedItemCarriesNothingOverFromItsLastUse) {
    PickupObject* a = pool->CreatePickupObject(T::Sushi01);
    a->transform()->SetLocalScale(engine::Vec3(3));
    bool called = false;
    a->SetCallback([&](PickupObject*) { called = true; });
    engine::GameObject* target = f.Make("Target");
    target->transform()->SetPosition(engine::Vec3(5, 0, 0));
    a->SetTargetTransform(target->transform());
    a->SetFly(FlyPreset::HandOver());
    // Returned with a flight begun and a callback waiting, which is the state that must not leak
    // into the next use.
    pool->ReturnPickupObject(a, true);

    // The same object has to come back, or the checks below would say nothing about resetting.
    ASSERT_EQ(pool->CreatePickupObject(T::Sushi01), a);
    EXPECT_EQ(a->PickupObjectState(), PickupObjectState::Idle);
    EXPECT_FALSE(a->IsMoving());
    EXPECT_EQ(a->transform()->localScale(), engine::Vec3(1));  // the scale of its first issue
    // Long enough for the old flight to have ended and called back, had it survived.
    f.Frames(120);
    EXPECT_FALSE(called);
}

TEST_F(PickupPool, ClearDuringFlightsPoolsEverythingAndCallsNoCallback) {
    engine::GameObject* target = f.Make("Target");
    target->transform()->SetPosition(engine::Vec3(3, 0, 3));
    int calls = 0;
    for (T type : {T::Fish01, T::Fish01, T::Dish, T::Money, T::Tuna}) {
        PickupObject* item = pool->CreatePickupObject(type);
        item->SetTargetTransform(target->transform());
        item->SetCallback([&](PickupObject*) { ++calls; });
        item->SetFly(FlyPreset::HandOver());
    }
    f.Frames(10);  // in the air
    pool->Clear();
    EXPECT_EQ(pool->UseCount(), 0);
    // All five items are back under their own types: two fish, and one each of the other three.
    EXPECT_EQ(pool->PoolCount(T::Fish01), 2);
    EXPECT_EQ(pool->PoolCount(T::Tuna), 1);
    for (auto& [type, list] : pool->pickupObjectDictionary)
        for (auto& ref : list) {
            EXPECT_FALSE(ref->gameObject()->activeSelf());
            EXPECT_EQ(ref->transform()->parent(), pool->transform());
        }
    // Run on after the clear, so that a flight still going would show itself by calling back.
    f.Frames(120);
    EXPECT_EQ(calls, 0);
}

TEST_F(PickupPool, EachTypeNamesItsTemplate) {
    struct Case {
        T type;
        const char* name;
    };
    // The last two numbers have no template and give an empty name.
    for (Case c :
         {Case{T::Dish, "Item/Dish"}, Case{T::Money, "Item/Money"}, Case{T::Tuna, "Item/Tuna"},
          Case{T::MoneyPayType, "Item/MoneyPayType"}, Case{T::Fish03, "Item/Fish03"},
          Case{T::CowMeat, "Item/CowMeat"}, Case{T::Branch, "Item/Branch"}, Case{T::Sushi01, "Item/Sushi01"},
          Case{T::BakedMeat, "Item/BakedMeat"}, Case{static_cast<T>(20), ""}, Case{static_cast<T>(64), ""}})
        EXPECT_EQ(pool->GetObject(c.type), c.name) << static_cast<int>(c.type);
}

TEST_F(PickupPool, AMissingTemplateGivesAPlainItemAndSaysWhy) {
    // Without a spawner the pool builds from template names, so the changed name for Fish01 is
    // really looked up.
    pool->spawner = nullptr;  // the real templates
    pool->m_fishObjects[0] = "Item/NoSuchFish";
    PickupObject* item = pool->CreatePickupObject(T::Fish01);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->PickupObjectType(), T::Fish01);
    bool said = false;
    // Both words must be in the same line, so the message names the pool as well as the template
    // it could not find.
    for (const std::string& line : engine::Log::Lines())
        said |= line.find("PickupObjectManager") != std::string::npos &&
                line.find("NoSuchFish") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace sakanova
