/*
 * Gives script entries their shared way back to the stage and from there to the boss, so an entry
 * that is cut short can return the camera and the stick.
 */
#include "game/tutorial/Tutorial.h"

#include "engine/scene/Reflect.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/PlayerController.h"
#include "game/stage/Stage.h"
#include "game/ui/Joystick.h"
#include "game/ui/UIManager.h"

namespace sakanova {

void Tutorial::Reflect(engine::FieldTable<Tutorial>& t) {
    (void)t;
}

SAKANOVA_REGISTER_COMPONENT(Tutorial)

sakanova::Stage* Tutorial::OwnerStage() const {
    return Stage::Of(this);
}

void Tutorial::GiveCameraBackToPlayer() const {
    // The two halves are independent: without a stage, boss or camera the stick is still enabled.
    Stage* stage = OwnerStage();
    PlayerController* player = stage ? stage->PlayerController() : nullptr;
    if (CameraFollow* camera = CameraFollow::TryInstance(); camera && player)
        camera->FollowStart(player->transform(), true, false, nullptr);
    if (UIManager* ui = UIManager::TryInstance()) ui->joystick()->SetEnabled(true);
}

}  // namespace sakanova
