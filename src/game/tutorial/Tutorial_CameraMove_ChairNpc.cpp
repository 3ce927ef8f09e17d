/*
 * Waits for a customer at a bar and then shows him with the camera. Execute copies the chairs and
 * lets the derived entry prepare through Begin; Update asks FindCustomer each frame until it gets
 * one. From then on m_target is set, and Update watches whether the camera still follows it. The
 * enabled flag tells whether the entry is still waiting.
 */
#include "game/tutorial/Tutorial_CameraMove_ChairNpc.h"

#include "engine/scene/Reflect.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/CustomerContoller.h"
#include "game/stations/Sushibar.h"
#include "game/ui/Joystick.h"
#include "game/ui/UIManager.h"

namespace sakanova {

void Tutorial_CameraMove_ChairNpc::Reflect(engine::FieldTable<Tutorial_CameraMove_ChairNpc>& t) {
    t.Inherit<Tutorial>();
    t.Field("m_sushibar", &Tutorial_CameraMove_ChairNpc::m_sushibar);
}

void Tutorial_CameraMove_ChairNpc::Execute() {
    const Sushibar* bar = m_sushibar.Get();
    m_chairSeatList = bar ? bar->ChairList : std::vector<ChairSeat*>{};
    // Must follow the copy of the chairs, since a derived Begin may read m_chairSeatList.
    Begin();
    m_target = nullptr;
    SetEnabled(true);
}

void Tutorial_CameraMove_ChairNpc::Update() {
    if (m_target.Get()) {
        CameraFollow* camera = CameraFollow::TryInstance();
        if (camera && camera->Target() == m_target.Get()) return;
        // Switched off before Success, which could start this entry again and would otherwise have
        // it disabled afterwards.
        SetEnabled(false);
        Success();
        return;
    }
    if (CustomerContoller* customer = FindCustomer()) {
        m_target = customer->transform();
        FollowThenSucceed(customer->transform());
    }
}

void Tutorial_CameraMove_ChairNpc::StepEnded() {
    if (!enabled()) return;
    SetEnabled(false);
    // Its step is over: it must not take the camera from the boss later, and if it already
    // has, nothing of this step will give it back.
    if (!m_target.Get()) return;
    GiveCameraBackToPlayer();
}

void Tutorial_CameraMove_ChairNpc::FollowThenSucceed(engine::Transform* target) {
    if (UIManager* ui = UIManager::TryInstance()) ui->joystick()->SetEnabled(false);
    CameraFollow* camera = CameraFollow::TryInstance();
    // No lasting wait: m_target is already set, so the next Update finds no camera and succeeds.
    if (!camera) return;
    engine::ObjectRef<Tutorial> self(this);
    camera->FollowStart(target, true, false, [self] {
        Tutorial* entry = self.Get();
        // Update or StepEnded may have ended the entry before the arrival, and success must not be
        // reported twice.
        if (!entry || !entry->enabled()) return;
        entry->SetEnabled(false);
        entry->Success();
    });
}

}  // namespace sakanova
