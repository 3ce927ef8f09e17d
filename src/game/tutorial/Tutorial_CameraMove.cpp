/*
 * Shows one target with the camera and reports success once. Execute locks the stick and starts
 * the glide; then either the arrival callback or Update, on seeing that the camera has another
 * target, calls Finish. m_running marks the glide as open, so whichever of Finish and StepEnded
 * comes first closes it and the later one does nothing.
 */
#include "game/tutorial/Tutorial_CameraMove.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/PlayerController.h"
#include "game/stage/Stage.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"
#include "game/ui/UIManager.h"

namespace sakanova {

void Tutorial_CameraMove::Reflect(engine::FieldTable<Tutorial_CameraMove>& t) {
    t.Inherit<Tutorial>();
    t.Field("m_target", &Tutorial_CameraMove::m_target);
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_CameraMove)
SAKANOVA_REGISTER_GUIDE(GuideType::T_CameraMove, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_CameraMove>();
    // Resolved while the script is built; a key that gives no target leaves this null, and Execute
    // then skips the glide.
    c->m_target.Reset(g.Target());
    return c;
})

void Tutorial_CameraMove::Execute() {
    CameraFollow* camera = CameraFollow::TryInstance();
    engine::Transform* target = m_target.Get();
    if (!camera || !target) {
        // A glide to nothing would never arrive and would keep the stick locked for good.
        engine::Log::Write("Tutorial_CameraMove : nothing to show, the script goes on");
        Success();
        return;
    }
    if (UIManager* ui = UIManager::TryInstance()) ui->joystick()->SetEnabled(false);
    // Set before FollowStart, because Finish ignores an arrival reported while m_running is false.
    m_running = true;
    SetEnabled(true);
    engine::ObjectRef<Tutorial_CameraMove> self(this);
    camera->FollowStart(target, true, false, [self] {
        if (Tutorial_CameraMove* entry = self.Get()) entry->Finish();
    });
}

void Tutorial_CameraMove::Update() {
    if (!m_running) return;
    CameraFollow* camera = CameraFollow::TryInstance();
    // Another follow replaces the camera's target, and this entry's arrival may then never be
    // reported.
    if (!camera || camera->Target() != m_target.Get()) Finish();
}

void Tutorial_CameraMove::StepEnded() {
    if (!m_running) return;
    m_running = false;
    SetEnabled(false);
    // Nothing of this step will bring the camera back: the boss gets it and his stick again.
    GiveCameraBackToPlayer();
}

void Tutorial_CameraMove::Finish() {
    if (!m_running) return;
    m_running = false;
    SetEnabled(false);
    Stage* stage = OwnerStage();
    PlayerController* player = stage ? stage->PlayerController() : nullptr;
    // After a glide to a customer the stick stays locked for the next move; after one to the boss
    // it is enabled.
    if (player && m_target.Get() == player->transform())
        if (UIManager* ui = UIManager::TryInstance()) ui->joystick()->SetEnabled(true);
    // Comes last because it may start the next entry, or this one again, whose own changes to the
    // stick and the enabled flag must stand.
    Success();
}

}  // namespace sakanova
