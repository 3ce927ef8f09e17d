// The self-playing boss with the game's own video provider: with a video always there he takes
// the free hires and upgrades and the boost by video; with none every video path fails cleanly
// and he plays on by money alone. A few game minutes each (the hour-long figures come from
// `sakanova-cli play --autoplay --minutes 60 --video-fill ...`).
#include <gtest/gtest.h>

#include <memory>

#include "engine/services/LocalAdsService.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/stage/Stage.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

struct VideoRun {
    explicit VideoRun(double fill) {
        engine::LocalAdsService::Settings s;
        s.fill.rate = fill;
        h.engine().services().ads = std::make_unique<engine::LocalAdsService>(s);
        h.Start();
        AutoplayRun run(*h.session, h.clockPtr, 1);
        while (run.Frames() < 3 * 3600LL) run.Frame();
        stats = PlayStats::Current();
    }
    test::GameHarness h;
    PlayStats stats;
};

TEST(AutoplayVideo, WithVideosAlwaysThereTheBossTakesFreeSpotsAndThePaidBoost) {
    VideoRun run(1.0);
    ASSERT_TRUE(run.h.session->InGame());
    EXPECT_GT(run.stats.videosWatched, 0);
    EXPECT_GT(run.stats.videoOpens, 0) << "no hire or upgrade spot was opened by a video";
    EXPECT_EQ(run.stats.videosFailed, 0);
    EXPECT_FALSE(UserDataManager::instance()->FirstBoost()) << "the free boost was never taken";
    // Videos are no money: the books still balance without them.
    EXPECT_EQ(run.stats.moneyEarned,
              run.stats.bundlesCollected * VariableManager::instance()->MoneyPerBundle +
                  run.stats.offlineMoney + run.stats.videoMoney);
    EXPECT_EQ(run.stats.moneySpent, run.stats.paidIntoSpots);
}

TEST(AutoplayVideo, WithNoVideoEveryPathFailsCleanlyAndThePlayGoesOn) {
    VideoRun run(0.0);
    ASSERT_TRUE(run.h.session->InGame());
    EXPECT_EQ(run.stats.videosWatched, 0);
    EXPECT_EQ(run.stats.videoOpens, 0);
    EXPECT_EQ(run.stats.boostsTaken, 0) << "he presses the boost only when a video is there";
    Stage* stage = GameManager::instance()->CurrentStage;
    ASSERT_NE(stage, nullptr);
    EXPECT_GE(stage->StageLv, 3) << "the script barely moved";
    EXPECT_TRUE(engine::Log::Contains("RewardedAd Load Failed Event"));
}

}  // namespace
}  // namespace sakanova
