// Hiring on the first restaurant: where a bought or restored worker starts, the camera showing a
// new hire, a cook finding a free chef seat (or waiting at home until one opens), the corners
// servers start on, and the tuna table's fixed chef.
#include <gtest/gtest.h>

#include <algorithm>

// The carried pile is complete before the figures that hold one.
#include "game/stacks/Stack.h"

#include "engine/scene/GameObject.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/HireWorkerController.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ServingWorkerController.h"
#include "game/core/GameManager.h"
#include "game/core/VariableManager.h"
#include "game/effects/EffectManager.h"
#include "game/progress/HireInteraction.h"
#include "game/progress/PayToOpen.h"
#include "game/progress/SushibarInteraction_Tuna.h"
#include "game/save/SaveTestSupport.h"
#include "game/seating/VisitLine.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"
#include "game/ui/UIManager.h"

namespace sakanova {
namespace {

// Plays hiring in a running restaurant. Most tests start from a stage record, buy through the same
// spots the game uses, and then either check at once or run the game until a worker has settled.
class HirePlay : public ::testing::Test, public test::SaveFixture {
  protected:
    // Starts the first restaurant from a stage record, and waits until it is in play.
    void StartWith(const std::string& stageRecord) {
        // The record has to be stored before the session starts, since the restaurant is set up
        // from it.
        PutJson(UserDataManager::StageKey(0), stageRecord);
        ASSERT_TRUE(h.session->Start());
        ASSERT_TRUE(h.RunUntilInGame());
        stage = GameManager::instance()->CurrentStage;
        ASSERT_NE(stage, nullptr);
    }
    // Gives null for an unknown key as well as for a target that sells nothing, so callers must
    // check before using it.
    PayToOpen* Spot(const char* key) {
        engine::Transform* t = stage->GetTarget(key);
        return t ? t->gameObject()->GetComponent<PayToOpen>() : nullptr;
    }
    // Also null when the spot sells something other than a worker, such as a bar section.
    HireInteraction* Hire(const char* key) {
        PayToOpen* spot = Spot(key);
        return spot ? dynamic_cast<HireInteraction*>(spot->Interaction()) : nullptr;
    }
    // Bought the way the developer shortcut and a watched video do it.
    void Buy(const char* key) {
        PayToOpen* spot = Spot(key);
        ASSERT_NE(spot, nullptr) << key;
        // The save lists the interaction as open before the payment runs. Paying 0 means that no
        // money has to be on hand.
        save().SetOpenInteraction(spot->Interaction()->No());
        spot->PayMoney(0);
    }
    // The seat number is the key. A seat whose bar section is not open yet gives null.
    ChefSeat* Chef(int bar) {
        return stage->chefSeatDictionary.Find(bar) ? *stage->chefSeatDictionary.Find(bar) : nullptr;
    }
    // Height is left out, so two points count as the same place when they lie above each other.
    static float FlatDistance(const engine::Vec3& a, const engine::Vec3& b) {
        return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
    }
    // With no staff entrance on the stage the result stays at 1e9, which fails the distance check
    // instead of passing it by accident.
    float DistanceToNearestStaffEntrance(const engine::Vec3& p) {
        float best = 1e9f;
        for (VisitLine* start : stage->PathManager()->m_workerRouteStarts)
            best = std::min(best, FlatDistance(p, start->transform()->position()));
        return best;
    }

    // Null until StartWith has brought the restaurant into play, so that call comes first in each
    // test.
    Stage* stage = nullptr;
};

TEST_F(HirePlay, ARestoredWorkerStartsAtItsSpotAtItsSavedPostOrByAStaffEntranceWhenThePostIsGone) {
    // Two cooks bought and both counted at a post, but only the first bar section (chef seat 1)
    // is open: the second cook's post no longer exists.
    StartWith(R"({"StageLv": 11, "OpenInteractionList": [1, 11, 21, 31, 51, 52, 41],
                  "CookingWorkerList": [2, 2]})");
    HireInteraction* cook1 = Hire("CookHire_1");
    HireInteraction* cook2 = Hire("CookHire_2");
    HireInteraction* fisher = Hire("FishHire_1");
    // Checked together before the workers are read, because Hire gives null for a key that is
    // missing from the stage.
    ASSERT_TRUE(cook1 && cook2 && fisher);
    ASSERT_NE(cook1->HireWorkerController(), nullptr);
    ASSERT_NE(cook2->HireWorkerController(), nullptr);
    ASSERT_NE(fisher->HireWorkerController(), nullptr);

    engine::Vec3 post = Chef(1)->NPCTransform()->position();
    EXPECT_LT(FlatDistance(cook1->HireWorkerController()->transform()->position(), post), 0.5f)
        << "the first cook is back at chef seat 1";
    EXPECT_LE(DistanceToNearestStaffEntrance(cook2->HireWorkerController()->transform()->position()), 1.5f)
        << "the second cook's post is gone: by a staff entrance";
    // The fisher must stand almost exactly on its spot, hence 0.01. The cook above is allowed 0.5
    // around its post.
    EXPECT_LT(FlatDistance(fisher->HireWorkerController()->transform()->position(),
                           fisher->transform()->position()),
              0.01f)
        << "a worker the save has at no post starts on its spot";
    EXPECT_EQ(fisher->HireWorkerController()->Origin(), fisher->transform()) << "its home is the spot";
    EXPECT_FALSE(fisher->gameObject()->activeSelf()) << "the bought spot is hidden";
    EXPECT_EQ(fisher->HireWorkerController()->NPCType, CharacterType::Fishing);
}

TEST_F(HirePlay, ABoughtCookIsShownByTheCameraWaitsAtHomeWhileEverySeatIsTakenAndTakesTheNextSeatThatOpens) {
    StartWith(R"({"StageLv": 6, "OpenInteractionList": [1, 11, 21, 31]})");
    ChefSeat* seat1 = Chef(1);
    ASSERT_NE(seat1, nullptr);
    // The extra cook every restaurant has takes the only chef seat first.
    ASSERT_TRUE(
        h.RunUntil([&] { return dynamic_cast<HireWorkerController*>(seat1->Worker.Get()) != nullptr; }, 30,
                   "the extra cook to take chef seat 1"));

    // Taken before the purchase so that the camera and the stick can be followed through the whole
    // glide, out to the new cook and back to the boss.
    PlayerController* boss = stage->PlayerController();
    CameraFollow* camera = CameraFollow::instance();
    Joystick* stick = UIManager::instance()->joystick();
    Buy("CookHire_1");
    HireInteraction* hire = Hire("CookHire_1");
    HireWorkerController* cook = hire->HireWorkerController();
    ASSERT_NE(cook, nullptr);
    EXPECT_EQ(camera->Target(), cook->transform()) << "the camera glides to the new cook";
    EXPECT_FALSE(stick->Enabled()) << "the stick is held meanwhile";
    // Both conditions belong to one wait: the camera coming back is not enough if the player still
    // can't steer, nor the other way round.
    ASSERT_TRUE(h.RunUntil([&] { return camera->Target() == boss->transform() && stick->Enabled(); }, 15,
                           "the camera to come back to the boss and the stick to be given back"));
    // The new cook must not push the extra cook off the seat it already has.
    EXPECT_NE(seat1->Worker.Get(), cook);

    // Every chef seat is taken: the cook goes home to its spot and waits there.
    engine::Vec3 home = hire->transform()->position();
    ASSERT_TRUE(h.RunUntil(
        [&] {
            // Neither test is enough alone: a cook may be idle somewhere else, or pass close to
            // its home while walking.
            return cook->CharacterState() == CharacterState::Idle &&
                   FlatDistance(cook->transform()->position(), home) < 0.6f;
        },
        40, "the cook to wait at home"));

    // The second bar section brings chef seat 2: the cook finds it at its next search.
    Buy("SushibarPay_2");
    // No frame runs between the purchase and this lookup, so opening the section has to enter the
    // seat in the dictionary at once.
    ChefSeat* seat2 = Chef(2);
    ASSERT_NE(seat2, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return seat2->Worker.Get() == cook; }, 40, "the cook to take chef seat 2"));
    // Seat and cook each keep their side of the link, and the two must agree.
    EXPECT_EQ(cook->TargetWorkerSeat(), seat2);
}

TEST_F(HirePlay, WithGenerateOnSeatANewHireStartsOnItsSpotWithDustAndTheCameraStays) {
    StartWith(R"({"StageLv": 6, "OpenInteractionList": [1, 11, 21, 31]})");
    // Switched on before the purchase, because it decides how the new hire makes its entrance.
    VariableManager::instance()->GenerateOnSeat = true;
    PlayerController* boss = stage->PlayerController();
    CameraFollow* camera = CameraFollow::instance();
    // Other effects may be in use already, so the test looks for a rise over this number and not
    // for a fixed count.
    int effects = EffectManager::instance()->UseCount();
    Buy("FishHire_1");
    HireInteraction* hire = Hire("FishHire_1");
    HireWorkerController* fisher = hire->HireWorkerController();
    ASSERT_NE(fisher, nullptr);
    EXPECT_LT(FlatDistance(fisher->transform()->position(), hire->transform()->position()), 0.01f);
    EXPECT_GT(EffectManager::instance()->UseCount(), effects) << "dust where it appears";
    // Checked straight after the purchase with no frame in between: the camera has not been sent
    // to the fisher and the stick has not been taken away.
    EXPECT_EQ(camera->Target(), boss->transform());
    EXPECT_TRUE(UIManager::instance()->joystick()->Enabled());
}

TEST_F(HirePlay, ServersOneToFourStartOnTheFourCornersAroundTheirSpot) {
    StartWith(R"({"StageLv": 6, "OpenInteractionList": [1, 11, 21, 31]})");
    VariableManager::instance()->GenerateOnSeat = true;
    struct Case {
        int no;
        float forward, right;  // in half units
    };
    // Number 1 stands half a unit forward and half a unit to the left of the spot, number 4 half a
    // unit back and to the right. Number 5 has no corner left and starts on the spot itself.
    const Case cases[] = {{1, 1, -1}, {2, 1, 1}, {3, -1, -1}, {4, -1, 1}, {5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        engine::GameObject* go = h.engine().scene().CreateObject("ServingHire", stage->transform());
        // Turned a quarter round, so forward and right are not the world axes.
        go->transform()->SetPositionAndRotation(engine::Vec3(2, 0, 3),
                                                glm::angleAxis(glm::radians(90.0f), engine::Vec3(0, 1, 0)));
        auto* hire = go->AddComponent<HireInteraction>();
        hire->m_npcType = CharacterType::Serving;
        hire->m_workerUpgradeType = WorkerUpgradeType::Hire;
        // For a hire the upgrade level serves as the number of the server, and so picks the
        // corner. It must be set before the opening makes the figure.
        hire->m_workerUpgradeLv = c.no;
        hire->OpenAnimation(false);
        ServingWorkerController* server = hire->ServingWorkerController();
        ASSERT_NE(server, nullptr) << "a serving hire makes a server, not a fisher or cook figure";
        EXPECT_EQ(hire->HireWorkerController(), nullptr);
        engine::Transform* t = go->transform();
        engine::Vec3 expected = t->position() + 0.5f * c.forward * t->forward() + 0.5f * c.right * t->right();
        EXPECT_LT(glm::length(server->transform()->position() - expected), 0.01f);
        // Home has two parts here: the position to return to is the corner, while Origin() is
        // still the transform of the spot.
        EXPECT_LT(glm::length(server->m_originPosition - expected), 0.01f) << "its home is that corner";
        EXPECT_EQ(server->Origin(), t);
    }
}

TEST_F(HirePlay, ATunaTableHasExactlyOneFixedChefAtItsSeatHowEverOftenItOpens) {
    StartWith(R"({"StageLv": 6, "OpenInteractionList": [1, 11, 21, 31]})");
    engine::GameObject* table = h.engine().scene().CreateObject("TunaTable", stage->transform());
    table->transform()->SetPosition(engine::Vec3(4, 0, 4));
    engine::GameObject* seatObject = h.engine().scene().CreateObject("TunaChefSeat", table->transform());
    seatObject->transform()->SetLocalPosition(engine::Vec3(1, 0, 0));
    auto* seat = seatObject->AddComponent<ChefSeat>();
    // Seat and standing point are wired up before the table is initialized, so that the chef finds
    // both when it is made.
    seat->m_fixSeat = true;
    engine::GameObject* point = h.engine().scene().CreateObject("NpcPoint", seatObject->transform());
    point->transform()->SetLocalPosition(engine::Vec3(0, 0, -0.3f));
    seat->npcTransform = point->transform();
    auto* tuna = table->AddComponent<SushibarInteraction_Tuna>();
    tuna->m_chefSeat = seat;

    size_t before = NPCGenerateManager::instance()->m_useNpcList.size();
    // Three calls that could each bring a chef: restoring the table as open, playing its opening,
    // and asking for the chef directly. The list may grow by one in total.
    tuna->Initialize(true);
    tuna->OpenAnimation(false);
    tuna->GenerateChef();
    EXPECT_EQ(NPCGenerateManager::instance()->m_useNpcList.size(), before + 1) << "one chef, made once";
    HireWorkerController* chef = tuna->m_tunaChef.Get();
    ASSERT_NE(chef, nullptr);
    EXPECT_EQ(chef->FixSeat.Get(), seat);
    EXPECT_EQ(seat->m_fixWorker.Get(), chef) << "the reserved seat takes only its chef";
    EXPECT_EQ(chef->NPCType, CharacterType::Cooking);
    // The point is the sum of the three offsets: 4 + 1 along x and 4 - 0.3 along z, so the chef
    // stands at (5, 0, 3.7).
    EXPECT_LT(glm::length(chef->transform()->position() - point->transform()->position()), 0.01f);
    EXPECT_FALSE(save().IsContainsWorkerPosition(CharacterType::Cooking, 1)) << "the save does not count it";
}

}  // namespace
}  // namespace sakanova
