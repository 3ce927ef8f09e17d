#include "game/core/OfflineEarning.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/time/WallClock.h"
#include "game/core/Enums.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/services/AdsManager.h"
#include "game/stage/Stage.h"
#include "game/ui/UIManager.h"

namespace sakanova {

int64_t OfflineEarning::MinutesAway(int64_t lastMs, int64_t nowMs) {
    int64_t minutes = (nowMs - lastMs) / 60000;  // C++ division truncates towards zero
    return std::clamp<int64_t>(minutes, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int64_t OfflineEarning::Offer(const Stage& stage, int64_t minutes) {
    if (minutes < VariableManager::instance()->IncomeTimeMinMinute) return 0;
    return std::max(0, stage.GetIncome(static_cast<int>(minutes)));
}

int64_t OfflineEarning::CurrentOffer() {
    GameManager* gm = GameManager::TryInstance();
    UserDataManager* user = UserDataManager::TryInstance();
    if (!gm || !gm->CurrentStage || !user) return 0;
    int64_t last = engine::WallClock::ToMs(user->LastConnectTime());
    return Offer(*gm->CurrentStage, MinutesAway(last, engine::Engine::Current()->clock().NowLocalMs()));
}

int64_t OfflineEarning::Credit(int64_t amount) {
    UserDataManager* user = UserDataManager::instance();
    user->SetLastConnectTime(engine::Engine::Current()->clock().Now());
    int64_t money = user->Money();
    int64_t after = std::min<int64_t>(money + std::max<int64_t>(amount, 0), std::numeric_limits<int>::max());
    user->SetMoney(static_cast<int>(after));
    PlayStats::Current().offlineMoney += after - money;
    return after - money;
}

int64_t OfflineEarning::Offered() {
    UIManager* ui = UIManager::TryInstance();
    if (!ui || ui->OpenedPopup() != PopupType::Income || ui->PopupParams().empty()) return 0;
    return ui->PopupParams()[0];
}

int64_t OfflineEarning::Claim() {
    UIManager* ui = UIManager::TryInstance();
    if (!ui || ui->OpenedPopup() != PopupType::Income || ui->PopupParams().empty()) return 0;
    int64_t earned = ui->PopupParams()[0];
    ui->CloseAllPopup();
    return Credit(earned);
}

void OfflineEarning::ClaimTriple(std::function<void(int64_t credited)> done) {
    UIManager* ui = UIManager::TryInstance();
    if (!ui || ui->OpenedPopup() != PopupType::Income || ui->PopupParams().empty()) {
        if (done) done(0);
        return;
    }
    int64_t earned = ui->PopupParams()[0];
    AdsManager::instance()->ShowReward(RewardVideo::Earning, [earned, done](bool rewarded) {
        int64_t credited = 0;
        UIManager* ui = UIManager::TryInstance();
        // Only the opening the video was asked for is paid, and only once.
        if (rewarded && ui && ui->OpenedPopup() == PopupType::Income && !ui->PopupParams().empty() &&
            ui->PopupParams()[0] == earned) {
            credited = Credit(3 * earned);
            ui->CloseAllPopup();
        }
        if (done) done(credited);
    });
}

}  // namespace sakanova
