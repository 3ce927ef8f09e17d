/*
 * Drives a guest by two states at once: the character state says whether it walks or stands, and
 * the customer state says what an arrival means. SetSeatTarget starts each walk, Update notices
 * its end, and Arrive picks the next marker, the seat or the return to the pool. Once seated,
 * Update feeds frame time to Wait, which runs either the guest's patience or the boss's stay and
 * ends in Leave or a reward video answered through VideoFinished. The trigger callbacks count the
 * boss's bodies and switch between those two clocks.
 */
#include "game/characters/VIPController.h"

#include "engine/nav/NavAgent.h"
#include "engine/physics/TriggerBody.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/characters/PlayerController.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/VIPSeat.h"
#include "game/seating/VisitLine.h"
#include "game/services/AdsManager.h"
#include "game/stacks/StackFeedback.h"
#include "game/stage/Stage.h"
#include "game/ui/UIGlobal.h"
#include "game/ui/UIIndicatorController.h"
#include "game/ui/UIManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(VIPController)

void VIPController::Reflect(engine::FieldTable<VIPController>& t) {
    t.Inherit<HumanController>();
    t.Field("m_ai", &VIPController::m_ai);
    t.Field("m_items", &VIPController::m_items);
}

namespace {
constexpr float kCoinDelay = 0.01f;  // seconds between the coins of the shower
}

void VIPController::Awake() {
    HumanController::Awake();
    if (!m_ai) m_ai = GetComponent<engine::NavAgent>();
}

void VIPController::Initialize() {
    HumanController::Initialize();
    CustomerState = sakanova::CustomerState::Visit;
    m_waitTime = 0;
    m_enterTime = 0;
    m_vipMoney = 0;
    m_ads = false;
    m_playerEnter = false;
    m_curSeat.Reset(nullptr);
    m_curTargetSeat.Reset(nullptr);
    if (engine::NavAgent* ai = m_ai.Get()) ai->SetEnabled(true);
    m_ui = Indicator{};
    SetItem(false);
}

// The position is read once, so a target that moves later is not followed. With null the previous
// destination stays and the guest still enters Move.
void VIPController::SetSeatTarget(CustomerSeat* seat) {
    m_curTargetSeat.Reset(seat);
    if (seat) m_targetPosition = seat->transform()->position();
    SetMove();
}

void VIPController::SetMove() {
    if (engine::NavAgent* ai = m_ai.Get()) {
        ai->SetDestination(m_targetPosition);
        ai->SetCanMove(true);
    }
    SetState(sakanova::CharacterState::Move);
}

void VIPController::SetState(sakanova::CharacterState state) {
    HumanController::SetState(state);
    // Ties the agent to the state: any state but Move also stops the walking.
    if (engine::NavAgent* ai = m_ai.Get()) ai->SetCanMove(state == sakanova::CharacterState::Move);
}

void VIPController::SetSpeed(float boostSpeed) {
    VariableManager* v = VariableManager::instance();
    if (engine::NavAgent* ai = m_ai.Get()) {
        ai->speed = v->MoveSpeed * boostSpeed;
        ai->angularSpeed = v->RotateSpeed * boostSpeed;
    }
    SetAnimatorFloat("Speed", boostSpeed);
    // A boost of exactly 1 still plays at 0.5; only a boost above 1, such as 1.5, gives 1.
    SetAnimatorFloat("AnimationSpeed", boostSpeed > 1 ? 1.0f : 0.5f);
}

void VIPController::SetItem(bool active) {
    for (const auto& ref : m_items)
        if (engine::GameObject* item = ref.Get()) item->SetActive(active);
}

void VIPController::Leave() {
    m_curSeat.Reset(nullptr);
    m_playerEnter = false;
    m_vipMoney = 0;
    // Must be set before the walk out starts, because Arrive reads it to tell the exit marker from
    // one on the way in.
    CustomerState = sakanova::CustomerState::Leave;
    m_ui = Indicator{};
    ShowIndicator();
    SetItem(false);
    Stage* stage = Stage::Of(this);
    PathController* path = stage ? stage->PathManager() : nullptr;
    VisitLine* exit = path ? path->GetRandomWorkerGenerate() : nullptr;
    if (!exit) {
        // No way out: back to the pool at once, so the next guest is still timed.
        m_curTargetSeat.Reset(nullptr);
        if (NPCGenerateManager* generator = NPCGenerateManager::TryInstance()) {
            generator->ReturnVIPController(this);
            generator->RefreshVIPTime();
        }
        return;
    }
    // The walk out starts now: a guest left standing would keep the next one from coming.
    SetSeatTarget(exit);
}

bool VIPController::Arrived() const {
    const engine::NavAgent* ai = m_ai.Get();
    if (!ai) {
        engine::Vec3 d = transform()->position() - m_targetPosition;
        // Compares squared distance, so the guest counts as arrived within 0.1 units: 0.05 away
        // gives 0.0025, which passes.
        return glm::dot(d, d) < 0.01f;
    }
    return ai->HasArrived();
}

void VIPController::Update() {
    if (m_characterState == sakanova::CharacterState::Move) {
        if (Arrived()) Arrive();
    } else if (m_characterState == sakanova::CharacterState::Idle &&
               CustomerState == sakanova::CustomerState::Pay && !m_ads) {
        Wait(engine::FrameTime::Delta());
    }
    ShowIndicator();
}

void VIPController::ShowIndicator() {
    UIIndicatorController::ShowVIP(transform(), m_ui.shown, m_ui.money, m_ui.waitGauge,
                                   m_ui.interactionGauge);
}

void VIPController::Arrive() {
    if (engine::NavAgent* ai = m_ai.Get()) ai->ResetPath();
    SetState(sakanova::CharacterState::Idle);
    CustomerSeat* target = m_curTargetSeat.Get();
    if (auto* marker = dynamic_cast<VisitLine*>(target)) {
        // Tested before the next marker is looked up; otherwise an exit marker that has a
        // successor would send the leaving guest along the route again.
        if (CustomerState == sakanova::CustomerState::Leave) {
            m_curTargetSeat.Reset(nullptr);
            if (NPCGenerateManager* generator = NPCGenerateManager::TryInstance()) {
                generator->ReturnVIPController(this);
                generator->RefreshVIPTime();
            }
            return;
        }
        if (VisitLine* next = marker->GetNextVisitLine()) {
            SetSeatTarget(next);
            return;
        }
        Stage* stage = Stage::Of(this);
        PathController* path = stage ? stage->PathManager() : nullptr;
        if (VIPSeat* seat = path ? path->GetVIPSeat() : nullptr)
            SetSeatTarget(seat);
        else
            Leave();
        return;
    }
    if (auto* seat = dynamic_cast<VIPSeat*>(target)) SitDown(seat);
}

void VIPController::SitDown(CustomerSeat* seat) {
    Stage* stage = Stage::Of(this);
    // The offer is fixed on sitting down, so the sum shown is the sum paid. Without a stage it is
    // 0.
    m_vipMoney = stage ? stage->GetVipMoney() : 0;
    m_curSeat.Reset(seat);
    m_curTargetSeat.Reset(nullptr);
    CustomerState = sakanova::CustomerState::Pay;
    transform()->SetRotation(seat->transform()->rotation());
    m_waitTime = 0;
    m_ui = Indicator{};
    m_ui.shown = true;
    m_ui.money = m_vipMoney;
    SetItem(true);
    // The boss may be waiting here already: he counts as soon as the guest sits.
    if (m_playerBodies > 0) PlayerArrived();
}

// Restarts the boss's stay from zero but leaves m_waitTime alone, so the guest's patience is
// paused, not renewed.
void VIPController::PlayerArrived() {
    m_playerEnter = true;
    m_enterTime = 0;
    m_ui.waitGauge = 0;
    m_ui.interactionGauge = 0;
}

void VIPController::Wait(float dt) {
    VariableManager* v = VariableManager::instance();
    if (!m_playerEnter) {
        m_waitTime += dt;
        // With a waiting time of 20, 5 seconds waited fill 0.25. A time of 0 or less shows a full
        // gauge instead of dividing by it.
        m_ui.waitGauge = v->VIPWaitTime > 0 ? std::min(m_waitTime / v->VIPWaitTime, 1.0f) : 1.0f;
        if (m_waitTime > v->VIPWaitTime) Leave();
        return;
    }
    StackFeedback::LightTick();
    m_enterTime += dt;
    m_ui.interactionGauge =
        v->VIPInteractionTime > 0 ? std::min(m_enterTime / v->VIPInteractionTime, 1.0f) : 1.0f;
    if (m_enterTime <= v->VIPInteractionTime) return;
    // Set before the request: if the answer came during the call, setting it afterwards would undo
    // VideoFinished's reset and leave the guest stuck.
    m_ads = true;
    // The answer may come after the guest is gone, so the callback holds a reference it can test,
    // not a bare pointer.
    engine::ObjectRef<VIPController> self(this);
    AdsManager::instance()->ShowReward(RewardVideo::VIPMoney, [self](bool rewarded) {
        if (VIPController* vip = self.Get()) vip->VideoFinished(rewarded);
    });
}

void VIPController::VideoFinished(bool rewarded) {
    // Without a reward the guest stays seated, and a boss still beside it must stand through the
    // whole interaction time again for another video.
    m_enterTime = 0;
    m_ads = false;
    m_ui.interactionGauge = 0;
    // A guest that walked off during the video (the stage was left) pays nothing.
    if (!rewarded || CustomerState != sakanova::CustomerState::Pay) return;
    // Copied because Leave sets m_vipMoney to 0. The sum is credited below at once; the coin
    // shower only displays it.
    int money = m_vipMoney;
    if (UserDataManager* user = UserDataManager::TryInstance()) user->SetMoney(user->Money() + money);
    PlayStats::Current().videoMoney += money;
    ++PlayStats::Current().vipGuestsPaid;
    if (UIManager* ui = UIManager::TryInstance())
        if (UIGlobal* global = ui->uIGlobal())
            global->GenerateMoneyEffect(
                money, transform(),
                [] {
                    if (UIManager* u = UIManager::TryInstance())
                        if (UIGlobal* g = u->uIGlobal()) g->RefreshGold(false);
                },
                kCoinDelay, true, true);
    Leave();
}

void VIPController::OnTriggerEnter(engine::TriggerBody* body) {
    if (!body || !body->GetComponent<PlayerController>()) return;
    // Counted even while the guest walks, so SitDown can see a boss already there. With two
    // bodies, the first entry starts the stay and the second only raises the count.
    ++m_playerBodies;
    if (m_playerBodies == 1 && m_characterState == sakanova::CharacterState::Idle &&
        CustomerState == sakanova::CustomerState::Pay)
        PlayerArrived();
}

void VIPController::OnTriggerExit(engine::TriggerBody* body) {
    if (!body || !body->GetComponent<PlayerController>() || m_playerBodies <= 0) return;
    // The stay ends only when the last body is out: going from 2 to 1 changes nothing, from 1 to 0
    // ends it.
    if (--m_playerBodies > 0 || !m_playerEnter) return;
    m_playerEnter = false;
    VariableManager* v = VariableManager::instance();
    // Brings back the gauge PlayerArrived cleared, from the time already waited: 5 of 20 seconds
    // shows 0.25 again.
    m_ui.waitGauge = v->VIPWaitTime > 0 ? std::min(m_waitTime / v->VIPWaitTime, 1.0f) : 1.0f;
    m_ui.interactionGauge = 0;
}

}  // namespace sakanova
