// VIP guests: one at a time a guest walks in by a staff route to the VIP seat and waits there
// with its offer; the boss standing by it (already there or coming later) brings the video,
// which pays the offer; a guest nobody attends to leaves when its time runs out, and the next
// one comes only after it has walked out.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Layer.h"
#include "game/characters/CharacterTestSupport.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/characters/VIPController.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/data/DataManager.h"
#include "game/data/LoadCustomerCount.h"
#include "game/progress/ProgressTestSupport.h"
#include "game/save/UserDataManager.h"
#include "game/seating/VIPSeat.h"
#include "game/services/AdsManager.h"
#include "game/stage/StageTestSupport.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

class VIPGuests : public ::testing::Test {
  protected:
    VIPGuests() {
        // No customers: the generator's table allows none.
        struct NoCustomers : LoadCustomerCount {
            bool LoadTable() override {
                datas = {{0, 0, 0}};
                return true;
            }
        };
        DataManager* data = DataManager::instance();
        data->csvtoScripts.clear();
        data->csvtoScripts.push_back(std::make_unique<NoCustomers>());
        data->Load([] {});

        VariableManager* v = VariableManager::instance();
        v->VIPWaitTime = 15;
        v->VIPInteractionTime = 2;
        v->MoveSpeed = 4;
        auto ads = std::make_unique<test::ScriptedAds>();
        this->ads = ads.get();
        f.engine.services().ads = std::move(ads);
        AdsManager::instance()->Load([] {});  // the mediation service starts and loads its first video
        UserDataManager::instance()->SetHaptic(false);

        GameManager::instance()->CurrentStage = s.stage;
        s.stage->SushibarLv = 1;
        s.stage->vipMoneyList = {{500, 501}};
        engine::GameObject* paths = f.Make("Paths", s.root->transform());
        path = paths->AddComponent<PathController>();
        PathData staff;
        staff.Routes.emplace_back(f.Make("Door", paths->transform())->transform());
        staff.Routes.back()->SetPosition(Vec3(-6, 0, 0));
        staff.Routes.emplace_back(f.Make("Hall", paths->transform())->transform());
        staff.Routes.back()->SetPosition(Vec3(-2, 0, 0));
        path->m_workerVisitRoutes = {staff};
        seat = f.Make("VIPSeat", paths->transform())->AddComponent<VIPSeat>();
        seat->transform()->SetPosition(Vec3(2, 0, 0));
        path->m_vipSeat.Reset(seat);
        s.stage->pathController.Reset(path);
        path->Initialize();
        boss = test::MakeBoss(f.engine.scene(), Vec3(20, 0, 20), false);
        boss.player->gameObject()->SetLayer(static_cast<int>(engine::Layer::Player));  // as his prefab has it

        gen = NPCGenerateManager::instance();
        gen->VIPGenerateTime = {3, 3};
        gen->RefreshTime();
        gen->GenerateNPC = true;
    }
    ~VIPGuests() override { gen->Clear(); }

    VIPController* Guest() const {
        for (const auto& ref : gen->m_useNpcList)
            if (auto* vip = dynamic_cast<VIPController*>(ref.Get())) return vip;
        return nullptr;
    }
    // Runs until a guest waits at the seat, at most `seconds`.
    VIPController* UntilSeated(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            VIPController* vip = Guest();
            if (vip && vip->CustomerState == CustomerState::Pay &&
                vip->CharacterState() == CharacterState::Idle)
                return vip;
            f.Seconds(0.1);
        }
        return nullptr;
    }
    void BossTo(const Vec3& at) { boss.player->transform()->SetPosition(at); }
    int Money() const { return UserDataManager::instance()->Money(); }

    test::EngineFixture f;
    test::MiniStage s{f.engine};
    test::ScriptedAds* ads = nullptr;
    PathController* path = nullptr;
    VIPSeat* seat = nullptr;
    test::Boss boss;
    NPCGenerateManager* gen = nullptr;
};

TEST_F(VIPGuests, AGuestNobodyAttendsToLeavesWhenItsTimeRunsOutAndTheNextComesAfterIt) {
    f.Seconds(2.9);
    EXPECT_EQ(Guest(), nullptr) << "the first guest is timed";
    VIPController* vip = UntilSeated(10);
    ASSERT_NE(vip, nullptr) << "no guest reached the VIP seat";
    EXPECT_NEAR(glm::distance(vip->transform()->position(), seat->transform()->position()), 0, 0.2f);
    EXPECT_EQ(vip->m_vipMoney, 500);
    EXPECT_TRUE(vip->UI().shown);
    EXPECT_EQ(vip->UI().money, 500);
    f.Seconds(7.5);
    EXPECT_NEAR(vip->UI().waitGauge, 0.5f, 0.05f);
    EXPECT_EQ(vip->CustomerState, CustomerState::Pay);

    f.Seconds(8);
    EXPECT_EQ(vip->CustomerState, CustomerState::Leave);
    EXPECT_FALSE(vip->UI().shown);
    EXPECT_EQ(vip->CharacterState(), CharacterState::Move) << "the guest walks out at once";
    // Walking out it ignores the boss, and no next guest is timed yet.
    BossTo(vip->transform()->position());
    f.Seconds(0.5);
    EXPECT_EQ(ads->shown, 0);
    EXPECT_LT(gen->m_vipTime, 0);
    // Out of the door: back to the pool, and only now is the next guest timed.
    for (int i = 0; i < 100 && vip->gameObject()->activeSelf(); ++i) f.Seconds(0.1);
    ASSERT_FALSE(vip->gameObject()->activeSelf()) << "the guest never reached the way out";
    EXPECT_GT(gen->m_vipTime, 2.5f);
    BossTo(Vec3(20, 0, 20));
    EXPECT_NE(UntilSeated(12), nullptr) << "the next guest never came";
    EXPECT_EQ(Money(), 200) << "nobody was paid";
}

TEST_F(VIPGuests, TheBossAlreadyStandingByTheSeatBringsTheVideoThatPaysTheOffer) {
    BossTo(seat->transform()->position() + Vec3(0.6f, 0, 0));
    int before = Money();
    int64_t videoBefore = PlayStats::Current().videoMoney;
    VIPController* vip = UntilSeated(10);
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(vip->m_playerEnter) << "a boss waiting there counts from the moment the guest sits";
    f.Seconds(1);
    EXPECT_NEAR(vip->UI().interactionGauge, 0.5f, 0.1f);
    EXPECT_EQ(ads->shown, 0);
    f.Seconds(1.2);
    EXPECT_EQ(ads->shown, 1);
    EXPECT_EQ(Money(), before + 500);
    EXPECT_EQ(PlayStats::Current().videoMoney - videoBefore, 500);
    EXPECT_EQ(vip->CustomerState, CustomerState::Leave);
}

TEST_F(VIPGuests, WaitingFreezesWhileTheBossStaysAndARefusedVideoLeavesTheGuestWaiting) {
    ads->reward = false;
    VIPController* vip = UntilSeated(10);
    ASSERT_NE(vip, nullptr);
    f.Seconds(5);
    float waited = vip->m_waitTime;
    BossTo(seat->transform()->position() + Vec3(0.6f, 0, 0));
    f.Seconds(6);
    // A frame or two pass before the zone notices him; then the waiting time stands still.
    EXPECT_NEAR(vip->m_waitTime, waited, 0.05f) << "the waiting time does not run while he is there";
    waited = vip->m_waitTime;
    EXPECT_GE(ads->shown, 2) << "a refused video is offered again while he stays";
    EXPECT_EQ(vip->CustomerState, CustomerState::Pay);
    EXPECT_EQ(Money(), 200);

    BossTo(Vec3(20, 0, 20));
    f.Seconds(0.2);
    EXPECT_FALSE(vip->m_playerEnter);
    EXPECT_FLOAT_EQ(vip->UI().interactionGauge, 0);
    EXPECT_NEAR(vip->UI().waitGauge, waited / 15.0f, 0.02f);
    f.Seconds(15 - waited);
    EXPECT_EQ(vip->CustomerState, CustomerState::Leave) << "declined videos do not keep it for ever";
}

}  // namespace
}  // namespace sakanova
