// The item templates in content/Item: one per spawnable type, each built by the pool with the
// right type and a look of its own.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Function.h"
#include "game/core/VariableManager.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/PickupObject_Tuna.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using T = PickupObjectType;
// A new spawnable type has to be added here as well, or neither its template nor its look is
// checked. No type may stand in the list twice: the repeat would add no new look to the set, and
// the size comparison below would fail.
const T kSpawnable[] = {
    T::Fish01,   T::Fish02,    T::Fish03,      T::Fish04,         T::Fish05,     T::Fish06,    T::Fish07,
    T::Fish08,   T::Lobster,   T::Conch,       T::CowMeat,        T::Radish,     T::Branch,    T::Sushi01,
    T::Sushi02,  T::Sushi03,   T::Sushi04,     T::Sushi05,        T::Sushi06,    T::Sushi07,   T::Sushi08,
    T::Eggplant, T::Redradish, T::Tunadish,    T::SteamedLobster, T::BakedConch, T::BakedMeat, T::Tuna,
    T::Dish,     T::Money,     T::MoneyPayType};

// Shape, colour and size of the object and its children: what the desktop will draw.
std::string Look(engine::GameObject* go) {
    // Each renderer ends in a semicolon, so the numbers of neighbouring parts cannot run together.
    // Positions are not written, so two items that differ only in where their parts sit count as
    // the same look.
    std::ostringstream s;
    for (auto* r : go->GetComponentsInChildren<engine::ShapeRenderer>(true))
        s << int(r->shape) << ':' << r->color.r << ',' << r->color.g << ',' << r->color.b << ':' << r->size.x
          << ',' << r->size.y << ',' << r->size.z << ';';
    return s.str();
}

// Unlike the pool tests, this fixture sets no spawner, so items come from the real templates. The
// members are built in declaration order, which puts the engine in place before the pool is looked
// up.
class ItemTemplates : public ::testing::Test {
  protected:
    test::EngineFixture f;
    PickupObjectManager* pool = PickupObjectManager::instance();
};

TEST_F(ItemTemplates, EverySpawnableTypeBuildsFromItsOwnTemplate) {
    std::set<std::string> looks;
    for (T type : kSpawnable) {
        SCOPED_TRACE(Function::GetEnumName(type));
        PickupObject* item = pool->CreatePickupObject(type);
        // The lines below use the item, so a null has to end the test here rather than be noted
        // and passed over.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->PickupObjectType(), type);
        EXPECT_EQ(item->gameObject()->name(), Function::GetEnumName(type));
        ASSERT_NE(item->GetComponent<engine::ShapeRenderer>(), nullptr);
        looks.insert(Look(item->gameObject()));
    }
    // The pool still hands out an item when a template cannot be used, so a non-null result proves
    // little. The log tells the two apart, which ties this search to the wording of the pool's
    // message.
    for (const std::string& line : engine::Log::Lines())
        EXPECT_EQ(line.find("using a plain"), std::string::npos) << line;
    EXPECT_EQ(looks.size(), std::size(kSpawnable)) << "two kinds of item look the same";
}

TEST_F(ItemTemplates, AFishIsNotAPlateIsNotABundleOfMoney) {
    // Reads the renderer of the root object, so child parts do not count. The calls return nothing
    // to the pool, so the items compared here are separate objects.
    auto root = [&](T type) { return pool->CreatePickupObject(type)->GetComponent<engine::ShapeRenderer>(); };
    engine::ShapeRenderer* fish = root(T::Fish01);
    EXPECT_EQ(fish->shape, engine::Shape::Capsule);
    EXPECT_GT(fish->size.z, 2 * fish->size.x);                                    // elongated
    EXPECT_TRUE(fish->color.r > fish->color.g && fish->color.g > fish->color.b);  // orange

    for (T dish : {T::Sushi01, T::Dish}) {
        engine::ShapeRenderer* plate = root(dish);
        EXPECT_EQ(plate->shape, engine::Shape::Cylinder);
        // Height must be under a quarter of the width: a plate 0.8 wide has to be thinner than
        // 0.2.
        EXPECT_LT(plate->size.y * 4, plate->size.x);  // flat
    }
    EXPECT_GT(root(T::Sushi01)->color.b, 0.9f);  // a clean plate is white, a dirty one is not
    EXPECT_LT(root(T::Dish)->color.b, 0.8f);

    engine::ShapeRenderer* money = root(T::Money);
    EXPECT_EQ(money->shape, engine::Shape::Box);
    EXPECT_TRUE(money->color.g > money->color.r && money->color.g > money->color.b);  // green
    EXPECT_LT(money->size.y, money->size.z);
}

TEST_F(ItemTemplates, TheTunaShowsItsSlicesByCount) {
    auto* tuna = dynamic_cast<PickupObject_Tuna*>(pool->CreatePickupObject(T::Tuna));
    ASSERT_NE(tuna, nullptr);
    // The index check below is written for eight slices, so another number has to stop the test
    // here.
    ASSERT_EQ(tuna->m_pieces.size(), 8u);
    struct Case {
        int count;
        int shown;
    };
    for (Case c : {Case{0, 0}, Case{3, 3}, Case{8, 8}}) {
        tuna->SetPieceCount(c.count);
        int shown = 0;
        for (size_t i = 0; i < tuna->m_pieces.size(); ++i) {
            bool active = tuna->m_pieces[i]->activeSelf();
            shown += active;
            if (active) {
                // With a count of 3 the active slices must have index 5, 6 or 7, as 8 - 3 = 5.
                // Together with the total this fixes exactly which slices show; with a count of 0
                // no index passes.
                EXPECT_GE(static_cast<int>(i), 8 - c.count) << "the shown slices are the last ones";
            }
        }
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
}  // namespace sakanova
