// The figure templates the stages use: the boss, the staff figure and the customer figure, each
// wired so that its controller finds its body, animator, attachment points and pile.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/PlayerMover.h"
#include "engine/physics/TriggerBody.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/scene/Layer.h"
#include "game/characters/AnimatorReceiver.h"
#include "game/characters/BodyPartController.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CharacterMeshRenderer.h"
#include "game/characters/CharacterTestSupport.h"
#include "game/characters/PlayerController.h"
#include "game/data/NPCColor.h"
#include "game/stacks/CarrierTestSupport.h"
#include "game/stacks/PlayerStack.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

// Each test builds one or more figures from a template path inside its own engine fixture, checks
// that the controller found its parts, then drives the figure and reads the result back from its
// transform, animator or renderers. Nothing is wired by hand, so a missing part points at the
// template or at the lookup.
class FigurePrefabs : public ::testing::Test {
  protected:
    // A failed load records the loader's message and returns null instead of stopping the test, so
    // callers assert on the result before using it.
    engine::GameObject* Spawn(const char* path) {
        std::string error;
        auto inst =
            engine::TemplateLoader(f.engine.scene(), f.engine.templates()).Instantiate(path, nullptr, &error);
        EXPECT_TRUE(inst) << error;
        return inst ? inst->root() : nullptr;
    }
    test::EngineFixture f;
};

TEST_F(FigurePrefabs, TheBossIsWiredAndWalks) {
    engine::GameObject* go = Spawn("Prefab/Player");
    ASSERT_NE(go, nullptr);
    auto* boss = go->GetComponent<PlayerController>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(go->layer(), static_cast<int>(engine::Layer::Player));
    EXPECT_NE(go->GetComponent<engine::PlayerMover>(), nullptr);
    EXPECT_NE(go->GetComponent<engine::TriggerBody>(), nullptr);
    ASSERT_NE(boss->Animator(), nullptr);
    EXPECT_NE(boss->Animator()->GetController(), nullptr) << "the figures' clip timeline loads";
    EXPECT_NE(boss->Animator()->GetComponent<AnimatorReceiver>(), nullptr);
    ASSERT_NE(boss->BodyPartController(), nullptr);
    for (BodyPart p : {BodyPart::LeftWrist, BodyPart::RightWrist, BodyPart::Head})
        EXPECT_NE(boss->BodyPartController()->GetBodyPart(p), nullptr) << static_cast<int>(p);
    // World height, so a head point left at the feet of a figure standing at height 0 would fail.
    EXPECT_GT(boss->BodyPartController()->GetBodyPart(BodyPart::Head)->position().y, 1.4f);
    ASSERT_NE(dynamic_cast<PlayerStack*>(boss->Stack()), nullptr);

    // The test supplies its own PlayerSpeedUp row before setting the speed, so the distance
    // checked below rests on a value given here.
    test::UseWorkerAbilities({{WorkerUpgradeType::PlayerSpeedUp, 1, 1.0f}});
    boss->SetSpeed(1);
    boss->Initialize();
    EXPECT_EQ(boss->characterController.Get(), go->GetComponent<engine::PlayerMover>());
    test::Push({1, 0});
    f.Seconds(1);
    // Only a lower bound: from x = 0, one second of full stick must cover more than 1 unit.
    EXPECT_GT(go->transform()->position().x, 1.0f);
    EXPECT_EQ(boss->Animator()->currentClipName(), "walk");
    test::Release();
    // Two frames leave room for the controller to notice the released stick and for the animator
    // to start the new clip.
    f.Frames(2);
    EXPECT_EQ(boss->Animator()->currentClipName(), "idle");
}

TEST_F(FigurePrefabs, StaffAndCustomersWearEveryLookOfTheTable) {
    for (const char* path : {"Prefab/Worker", "Prefab/Customer"}) {
        SCOPED_TRACE(path);
        engine::GameObject* go = Spawn(path);
        ASSERT_NE(go, nullptr);
        EXPECT_NE(go->GetComponent<engine::NavAgent>(), nullptr);
        // The entry that uses the figure adds its controller; the parts are found then.
        auto* figure = go->AddComponent<HumanController>();
        CharacterMeshRenderer* body = figure->m_skinnedMeshRenderer.Get();
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->slots.size(), 3u);
        // The cast from int relies on the types running without gaps from 0 up to Serving.
        for (int t = 0; t <= static_cast<int>(CharacterType::Serving); ++t) {
            figure->SetCharacter(static_cast<CharacterType>(t));
            int shown = 0;
            // An empty look reference counts as not shown, so the sum is 1 only when exactly one
            // outfit is present and active.
            for (auto& look : body->looks) shown += look.Get() && look.Get()->activeSelf();
            EXPECT_EQ(shown, 1) << "type " << t;
            EXPECT_EQ(body->sharedMesh,
                      CharacterManager::instance()->Find(static_cast<CharacterType>(t))->Mesh);
        }
        figure->SetColor(NPCColor{engine::Vec4(0, 0, 1, 1), engine::Vec4(1, 0, 0, 1)}, 0);
        // Blue is the first colour of the pair, the main one, and belongs on the slot's base
        // renderers; red, the highlight, would show here if the two were swapped.
        EXPECT_EQ(body->slots[0].baseRenderers[0].Get()->color, engine::Vec4(0, 0, 1, 1));
    }
}

}  // namespace
}  // namespace sakanova
