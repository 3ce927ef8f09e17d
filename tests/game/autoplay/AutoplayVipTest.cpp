// The self-playing boss at the harbour, with the free tuna long taken: a VIP guest sits down
// and a ship docks wanting a video for its tuna while the tuna table is empty. With a video
// always there he walks to the guest, stands by it until its video pays the offer, and takes
// the ship's tuna by video; with none he stands by neither, and the guest leaves unpaid.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

// The carried pile is complete before the figures that hold one.
#include "game/stacks/Stack.h"

#include "engine/scene/ObjectRef.h"
#include "engine/services/LocalAdsService.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/autoplay/AutoplayView.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/VIPController.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/session/StageArrivalSave.h"
#include "game/stage/Stage.h"
#include "game/travel/PortController.h"
#include "game/travel/Ship.h"
#include "support/CliRun.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

// The harbour's spots up to the port (the first fishing place, the bar, the counter, the
// washer and the tuna table), the script at the step after the port opened.
constexpr int kOpenedSpots[] = {1, 11, 21, 31, 15};
constexpr int kStepAfterPort = 6;

struct VideoCase {
    const char* name;
    double fill;
    bool served;  // he serves the guest and takes the ship's tuna
};
void PrintTo(const VideoCase& c, std::ostream* os) {
    *os << c.name;
}

class BossAtVideoGuests : public ::testing::TestWithParam<VideoCase> {
  protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(StageArrivalSave::Write("", dir.path, 2, &why, SAKANOVA_SOURCE_DIR "/content")) << why;
        {
            auto first = Open(0);
            UserDataManager* user = UserDataManager::instance();
            for (int no : kOpenedSpots) user->SetOpenInteraction(no);
            user->SetStageLv(kStepAfterPort);
            user->SetPort(true);  // the free tuna is taken: every ship now wants a video
            user->SaveStageData(true);
        }
        h = Open(GetParam().fill);
        stage = GameManager::instance()->CurrentStage;
        ASSERT_EQ(GameManager::instance()->CurrentStageNo, 2);
        PortController* port = stage->PortController();
        ship = port ? port->Ship() : nullptr;
        ASSERT_NE(ship, nullptr);
        // The first guest comes at once rather than in a minute or so, to keep the play short.
        NPCGenerateManager* generator = NPCGenerateManager::instance();
        generator->VIPGenerateTime = {0.5f, 0.5f};
        generator->RefreshVIPTime();
    }

    std::unique_ptr<test::GameHarness> Open(double fill) {
        auto g = test::GameHarness::OnDisk(dir.path);
        engine::LocalAdsService::Settings s;
        s.fill.rate = fill;
        g->engine().services().ads = std::make_unique<engine::LocalAdsService>(s);
        g->Start();
        EXPECT_TRUE(g->RunUntilInGame()) << "the harbour never opened";
        return g;
    }

    VIPController* Guest() const {
        for (VIPController* v : h->engine().scene().FindObjectsOfType<VIPController>())
            if (v->gameObject()->activeInHierarchy()) return v;
        return nullptr;
    }

    test::TempDir dir;
    std::unique_ptr<test::GameHarness> h;
    Stage* stage = nullptr;
    Ship* ship = nullptr;
};

TEST_P(BossAtVideoGuests, HeServesTheGuestAndTakesTheShipsTunaOnlyWhenAVideoIsThere) {
    const VideoCase& c = GetParam();
    VariableManager* v = VariableManager::instance();
    AutoplayRun run(*h->session, h->clockPtr, 1);
    const int64_t startMoney = UserDataManager::instance()->Money();

    // The boss plays by himself until the guest has come and gone and the ship has had its
    // tuna taken or waited at the pier a good while, all in this restaurant.
    engine::ObjectRef<VIPController> guest;
    bool byGuest = false, onPier = false, guestGone = false;
    int offer = 0;
    long long dockedFrames = 0;
    const long long limit = 150 * 60, dockedEnough = 40 * 60;
    auto done = [&] {
        return guestGone && (PlayStats::Current().videoTunas > 0 || dockedFrames > dockedEnough);
    };
    while (run.Frames() < limit && GameManager::instance()->CurrentStage == stage && !done()) {
        run.Frame();
        if (!guest.Get())
            if (VIPController* vip = Guest(); vip && vip->UI().shown) {
                guest = vip;
                offer = vip->UI().money;
                // One guest is enough: the next would come long after this play.
                NPCGenerateManager::instance()->VIPGenerateTime = {1000, 1000};
            }
        if (VIPController* vip = guest.Get()) {
            byGuest = byGuest || vip->m_playerEnter;
            guestGone = guestGone || vip->CustomerState == CustomerState::Leave;
        }
        onPier = onPier || ship->m_onEnter;
        if (ship->ShipState == ShipState::PortStay) ++dockedFrames;
    }
    ASSERT_EQ(GameManager::instance()->CurrentStage, stage) << "he left the harbour";
    ASSERT_NE(guest.Get(), nullptr) << "no guest reached the VIP seat in " << limit / 60 << " s";
    ASSERT_TRUE(guestGone) << "the guest never got up";
    ASSERT_TRUE(done()) << "the ship's tuna was neither taken nor left waiting for long";
    EXPECT_FALSE(ship->m_free) << "the fixture is wrong: the free tuna is still there";

    const PlayStats& s = PlayStats::Current();
    EXPECT_EQ(byGuest, c.served) << "standing by the guest";
    EXPECT_EQ(s.vipGuestsPaid, c.served ? 1 : 0);
    EXPECT_EQ(s.videoMoney, c.served ? offer : 0) << "the guest's offer is the only video money here";
    EXPECT_EQ(onPier, c.served) << "standing on the pier";
    EXPECT_EQ(s.videoTunas, c.served ? 1 : 0);
    EXPECT_EQ(AutoplayView(stage).EmptyTunaPiles().empty() || AutoplayView(stage).CarriesTuna(), c.served)
        << "the ship's tuna is on the table or on his pile";
    if (c.served) {
        EXPECT_EQ(s.videosFailed, 0) << "he asks for no video that is not there";
    }

    // Every rise of the money is a bundle, the time away or a video; every fall a payment.
    EXPECT_EQ(s.moneyEarned, s.bundlesCollected * v->MoneyPerBundle + s.offlineMoney + s.videoMoney);
    EXPECT_EQ(s.moneySpent, s.paidIntoSpots);
    EXPECT_EQ(UserDataManager::instance()->Money(), startMoney + s.moneyEarned - s.moneySpent);
}

INSTANTIATE_TEST_SUITE_P(Fill, BossAtVideoGuests,
                         ::testing::Values(VideoCase{"VideosAlways", 1.0, true},
                                           VideoCase{"VideosNever", 0.0, false}),
                         [](const ::testing::TestParamInfo<VideoCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
}  // namespace sakanova
