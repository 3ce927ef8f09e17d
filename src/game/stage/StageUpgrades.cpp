/*
 * Applies a worker or player upgrade level. The level goes into a static member shared by all
 * objects of the class concerned, and the two speed upgrades for serving workers and the player
 * also set the moving speed at once. With init true it stops there; otherwise it also shows an
 * upgrade effect and sends an analytics event.
 */
#include "game/stage/Stage.h"

#include <cstdint>
#include <string>

#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ServingWorkerController.h"
#include "game/core/BuffManager.h"
#include "game/core/Function.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/stage/StageHelpers.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/FishingSeat.h"

namespace sakanova {

namespace {

using stage_helpers::CurrentStageNo;
using stage_helpers::Digits;

}  // namespace

// ---------------------------------------------------------------------------------------
// Upgrades

void Stage::SetWorkerUpgrade(WorkerUpgradeType type, int lv, bool init) {
    NPCGenerateManager* generator = NPCGenerateManager::instance();
    sakanova::PlayerController* player = playerController.Get();
    // Speeds are set with the current boost factor, so an upgrade bought during a boost does not
    // end it. Without a BuffManager the factor is 1, which means no boost.
    auto boost = [] {
        BuffManager* buff = BuffManager::TryInstance();
        return buff ? buff->GetBuffAbility(BuffType::Boost) : 1.0f;
    };
    // The effect is tied to the player's transform, so without a player nothing is generated.
    auto playerUpgradeEffect = [&] {
        if (!player) return;
        if (Effect* e = EffectManager::instance()->GenerateEffect(EffectType::Upgrade))
            e->Initialize({static_cast<int64_t>(type), player->transform()});
    };
    switch (type) {
        case WorkerUpgradeType::FishingSpeedUp:
            FishingSeat::FishingSpeedLv = lv;
            if (!init) generator->UpgradeEffect(CharacterType::Fishing, type);
            break;
        case WorkerUpgradeType::FishingStorageUp:
            FishingSeat::FishingStorageLv = lv;
            if (!init) generator->UpgradeEffect(CharacterType::Fishing, type);
            break;
        case WorkerUpgradeType::CookSpeedUp:
            // ChefSeat::Update reads this level whenever it advances its timer, so a piece already
            // on a board cooks at the new speed from the next update on.
            ChefSeat::CookSpeedLv = lv;
            if (!init) generator->UpgradeEffect(CharacterType::Cooking, type);
            break;
        case WorkerUpgradeType::CookStorageUp:
            ChefSeat::CookStorageLv = lv;
            if (!init) generator->UpgradeEffect(CharacterType::Cooking, type);
            break;
        case WorkerUpgradeType::ServingSpeedUp:
            ServingWorkerController::ServingSpeedLv = lv;
            // Runs with init too, unlike the effect below it: restoring a level must also set the
            // speed.
            generator->SetSpeed(CharacterType::Serving, boost());
            if (!init) generator->UpgradeEffect(CharacterType::Serving, type);
            break;
        case WorkerUpgradeType::ServingCarryUp:
            ServingWorkerController::ServingCarryLv = lv;
            if (!init) generator->UpgradeEffect(CharacterType::Serving, type);
            break;
        case WorkerUpgradeType::PlayerSpeedUp:
            PlayerController::PlayerSpeedLv = lv;
            if (player) player->SetSpeed(boost());
            if (!init) playerUpgradeEffect();
            break;
        case WorkerUpgradeType::PlayerCarryUp:
            PlayerController::PlayerCarryLv = lv;
            if (!init) playerUpgradeEffect();
            break;
        // Types without a case, Hire among them, change no level here, but with init false they
        // still reach the analytics event below.
        default:
            break;
    }
    if (init) return;
    UserDataManager* user = UserDataManager::instance();
    std::string typeName = Function::GetEnumName(type);
    Mode mode = user->ABTest();
    // Outside the default mode the event gets an "AB:" prefix and the mode's name before the stage
    // number, which keeps test groups apart from ordinary players in the figures.
    if (mode == Mode::Default)
        AnalyticsManager::instance()->DesignEvent("Upgrade:" + typeName + ":Stage" +
                                                  Digits(CurrentStageNo(), 3) + ":Step" + Digits(StageLv, 2));
    else
        AnalyticsManager::instance()->DesignEvent("AB:Upgrade:" + typeName + ":Stage" + ModeName(mode) +
                                                  Digits(CurrentStageNo(), 3) + ":Step" + Digits(StageLv, 2));
}

}  // namespace sakanova
