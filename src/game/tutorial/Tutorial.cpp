#include "game/tutorial/Tutorial.h"

#include "game/characters/CameraFollow.h"
#include "game/characters/PlayerController.h"
#include "game/stage/Stage.h"
#include "game/ui/Joystick.h"
#include "game/ui/UIManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial)

sakanova::Stage* Tutorial::OwnerStage() const {
    return Stage::Of(this);
}

void Tutorial::GiveCameraBackToPlayer() const {
    Stage* stage = OwnerStage();
    PlayerController* player = stage ? stage->PlayerController() : nullptr;
    if (CameraFollow* camera = CameraFollow::TryInstance(); camera && player)
        camera->FollowStart(player->transform(), true, false, nullptr);
    if (UIManager* ui = UIManager::TryInstance()) ui->joystick()->SetEnabled(true);
}

void Tutorial::FollowThenSucceed(engine::Transform* target) {
    if (UIManager* ui = UIManager::TryInstance()) ui->joystick()->SetEnabled(false);
    CameraFollow* camera = CameraFollow::TryInstance();
    if (!camera) return;
    engine::ObjectRef<Tutorial> self(this);
    camera->FollowStart(target, true, false, [self] {
        Tutorial* entry = self.Get();
        if (!entry || !entry->enabled()) return;
        entry->SetEnabled(false);
        entry->Success();
    });
}

}  // namespace sakanova
