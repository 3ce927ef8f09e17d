/*
 * Moves a seat through three states, driven by Update() and by figures entering or leaving the
 * zone. In Exit nobody is there; in Enter the front of enterHumanList is waiting to sit; in Stay
 * that figure works. Refresh() is the one place that picks the next Worker, and it follows each
 * change that frees the seat. m_time is shared by two waits, the one before sitting and the boss's
 * take-over, so it is reset whenever one of them begins.
 */
#include "game/stations/WorkerSeat.h"

#include <algorithm>

#include "engine/physics/TriggerBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/characters/BodyPartController.h"
#include "game/characters/HumanController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ServingWorkerController.h"
#include "game/core/BuffManager.h"
#include "game/core/VariableManager.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/ObjectStack.h"
#include "game/ui/Joystick.h"
#include "game/ui/UIManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(WorkerSeat)

void WorkerSeat::Reflect(engine::FieldTable<WorkerSeat>& t) {
    t.Field("m_fixSeat", &WorkerSeat::m_fixSeat);
    t.Field("m_objectStack", &WorkerSeat::m_objectStack);
    t.Field("workerTransform", &WorkerSeat::workerTransform);
    t.Field("npcTransform", &WorkerSeat::npcTransform);
    t.Field("guideTargetTransform", &WorkerSeat::guideTargetTransform);
}

sakanova::ObjectStack* WorkerSeat::ObjectStack() const {
    return m_objectStack.Get();
}

int WorkerSeat::StackCount() const {
    const sakanova::ObjectStack* s = m_objectStack.Get();
    return s ? s->StackCount() : 0;
}

bool WorkerSeat::IsPlayerWorker() const {
    return dynamic_cast<PlayerController*>(Worker.Get()) != nullptr;
}

void WorkerSeat::ShowGauge(float fill) {
    m_gauge = std::clamp(fill, 0.0f, 1.0f);
    if (UIManager* ui = UIManager::TryInstance()) ui->uIInteraction().SetGauge(m_gauge);
}

void WorkerSeat::HideGauge() {
    m_gauge = -1;
    if (UIManager* ui = UIManager::TryInstance()) ui->uIInteraction().SetActive(false);
}

// ---- boost ----

void WorkerSeat::OnEnable() {
    BuffManager* buffs = BuffManager::TryInstance();
    if (!buffs) return;
    // Buff changes are not heard while disabled, so the current boost is read first. Removing
    // before adding keeps a single receiver for this seat.
    BuffReceiver(BuffType::Boost, buffs->GetBuffAbility(BuffType::Boost));
    buffs->RemoveBuffReceiver(this);
    buffs->AddBuffReceiver(this, [this](BuffType type, float value) { BuffReceiver(type, value); });
}

void WorkerSeat::OnDisable() {
    if (BuffManager* buffs = BuffManager::TryInstance()) buffs->RemoveBuffReceiver(this);
}

void WorkerSeat::BuffReceiver(BuffType buffType, float value) {
    if (buffType == BuffType::Boost) m_speed = value;
}

// ---- the zone ----

bool WorkerSeat::Accepts(HumanController* human) const {
    if (!human) return false;
    // Servers only pass by on their way to a pile beside the place; they never work it.
    if (dynamic_cast<ServingWorkerController*>(human)) return false;
    if (!m_fixSeat) return true;
    // A reserved seat with no worker bound yet accepts nobody, since `human` is not null here.
    return m_fixWorker.Get() == human;
}

void WorkerSeat::OnTriggerEnter(engine::TriggerBody* body) {
    if (body) Enter(body->gameObject()->GetComponentInParent<HumanController>());
}

void WorkerSeat::OnTriggerExit(engine::TriggerBody* body) {
    if (body) Exit(body->gameObject()->GetComponentInParent<HumanController>());
}

void WorkerSeat::Enter(HumanController* human) {
    if (!Accepts(human)) return;
    // Entering again while already queued keeps the old place in the queue.
    bool known = std::any_of(enterHumanList.begin(), enterHumanList.end(),
                             [&](const auto& r) { return r.Get() == human; });
    if (!known) enterHumanList.emplace_back(human);
    if (state == ObjectInteractionStayState::Exit)
        Refresh();
    else if (state == ObjectInteractionStayState::Stay && dynamic_cast<PlayerController*>(human))
        m_time = 0;  // the take-over wait starts when the boss arrives
}

void WorkerSeat::Exit(HumanController* human) {
    if (!human) return;
    auto it = std::find_if(enterHumanList.begin(), enterHumanList.end(),
                           [&](const auto& r) { return r.Get() == human; });
    if (it == enterHumanList.end()) return;
    // Erased before StandUp(), so InteractionStayOut() finds no entry to move to the back and the
    // figure that left is not queued again.
    enterHumanList.erase(it);
    bool player = dynamic_cast<PlayerController*>(human) != nullptr;
    if (Worker.Get() == human) {
        if (player) HideGauge();
        // A seated worker taken out of the zone (moved away, sent elsewhere) still gives the
        // seat back properly: its tools return and it is uncounted.
        if (state == ObjectInteractionStayState::Stay) StandUp();
        Refresh();
    } else if (player) {
        // The boss may have been filling the take-over gauge beside a seated worker.
        HideGauge();
    }
}

void WorkerSeat::Prune() {
    std::erase_if(enterHumanList, [](const auto& r) { return !r.Get(); });
}

// Starts the wait afresh for whoever is at the front, even if that is the same figure as before. A
// seated worker must have gone through StandUp() first, because this overwrites Worker and the
// state without any leaving steps.
void WorkerSeat::Refresh() {
    Prune();
    if (enterHumanList.empty()) {
        Worker = nullptr;
        state = ObjectInteractionStayState::Exit;
        m_seatTweenPlaying = false;
        return;
    }
    Worker = enterHumanList.front().Get();
    m_time = 0;
    state = ObjectInteractionStayState::Enter;
    m_seatTweenPlaying = true;
}

void WorkerSeat::LeaveWorkerSeat() {
    HumanController* worker = Worker.Get();
    if (!worker) return;
    // StandUp() needs Worker still set and puts it at the back of the queue; the erase then takes
    // it out altogether. From [hired, boss] the queue becomes [boss, hired], then [boss], and
    // Refresh() makes the boss the next to sit.
    if (state == ObjectInteractionStayState::Stay) StandUp();
    std::erase_if(enterHumanList, [&](const auto& r) { return r.Get() == worker; });
    if (dynamic_cast<PlayerController*>(worker)) HideGauge();
    Refresh();
}

// ---- taking and leaving the seat ----

void WorkerSeat::TakeSeat() {
    // Cleared so that the take-over wait, which uses the same timer, starts from zero.
    m_time = 0;
    state = ObjectInteractionStayState::Stay;
    InteractionStay();
    m_seatTweenPlaying = false;
}

void WorkerSeat::StandUp() {
    // Done first, so animation events set off by leaving no longer reach this seat.
    StopListening();
    InteractionStayOut();
}

void WorkerSeat::Listen(HumanController* human) {
    // Drops the previous listener first, so the seat hears one animator at most; a figure without
    // an animator leaves it hearing none.
    StopListening();
    engine::Animator* animator = human ? human->Animator() : nullptr;
    if (!animator) return;
    m_listening = animator;
    m_listener = animator->AddEventListener([this](const std::string& name) { AnimatorReceive(name); });
}

void WorkerSeat::StopListening() {
    if (engine::Animator* animator = m_listening.Get()) animator->RemoveEventListener(m_listener);
    m_listening = nullptr;
    m_listener = 0;
}

void WorkerSeat::InteractionStay() {
    HumanController* worker = Worker.Get();
    if (!worker) return;
    if (engine::Transform* spot = workerTransform.Get())
        worker->transform()->SetPositionAndRotation(spot->position(), spot->rotation());
    Listen(worker);
}

void WorkerSeat::InteractionStayOut() {
    HumanController* worker = Worker.Get();
    if (!worker) return;
    worker->SetState(CharacterState::Idle);
    auto it = std::find_if(enterHumanList.begin(), enterHumanList.end(),
                           [&](const auto& r) { return r.Get() == worker; });
    // Moves the worker behind the others, so the next Refresh() picks someone else if anyone is
    // waiting. When alone it is the front again and can sit down after a new wait. A worker
    // already taken out by Exit() is not put back.
    if (it != enterHumanList.end()) {
        enterHumanList.erase(it);
        enterHumanList.emplace_back(worker);
    }
}

void WorkerSeat::Update() {
    Prune();
    HumanController* worker = Worker.Get();
    if (!worker) {
        // The worker object has vanished without leaving the zone, so the seat passes to the next
        // in the queue.
        if (state != ObjectInteractionStayState::Exit) Refresh();
        return;
    }
    VariableManager* vars = VariableManager::instance();
    bool player = dynamic_cast<PlayerController*>(worker) != nullptr;

    if (state == ObjectInteractionStayState::Enter) {
        CharacterState s = worker->CharacterState();
        // Walking pauses the wait; the time gathered so far is kept.
        if (s == CharacterState::Move) return;
        if (s == CharacterState::Idle) {
            // The boost shortens this wait: with m_speed at 2, an InteractionTime of 1 second
            // passes in half a second. The take-over wait further down runs unboosted.
            m_time += engine::FrameTime::Delta() * m_speed;
            if (m_time <= vars->InteractionTime) {
                if (player) ShowGauge(m_time / vars->InteractionTime);
                return;
            }
        }
        if (player) HideGauge();
        TakeSeat();
        return;
    }

    if (state != ObjectInteractionStayState::Stay) return;
    if (player) {
        auto* boss = static_cast<PlayerController*>(worker);
        // Without a joystick the tilt counts as 0, so the boss stays seated.
        float tilt = boss->joystick ? glm::length(boss->joystick->Direction()) : 0.0f;
        if (tilt > vars->InteractionOutMagnitude) {
            HideGauge();
            StandUp();
            Refresh();
        }
        // Take-over applies to hired workers only; nobody displaces a seated boss.
        return;
    }

    // A hired worker is seated: the boss standing still beside him takes over.
    PlayerController* boss = nullptr;
    for (const auto& r : enterHumanList)
        if (auto* p = dynamic_cast<PlayerController*>(r.Get())) boss = p;
    if (enterHumanList.size() < 2 || !boss || boss->CharacterState() != CharacterState::Idle) return;
    m_time += engine::FrameTime::Delta();
    ShowGauge(m_time / vars->StealWorkerSeatTime);
    if (m_time <= vars->StealWorkerSeatTime) return;
    // The pose is read before LeaveWorkerSeat(), which changes Worker and may be overridden by a
    // derived seat. The worker is then put back at the same x and z, with y at 0.
    engine::Transform* t = worker->transform();
    engine::Vec3 p = t->position();
    engine::Quat r = t->rotation();
    LeaveWorkerSeat();
    t->SetPositionAndRotation(engine::Vec3(p.x, 0, p.z), r);
    // LeaveWorkerSeat() hides the gauge only when the leaving worker is the boss, and here a hired
    // one left.
    HideGauge();
}

void WorkerSeat::ShowSleep() {
    // One bubble at a time, so repeated calls while the station is stuck add nothing.
    if (m_sleepEffect.Get()) return;
    HumanController* w = Worker.Get();
    EffectManager* effects = EffectManager::TryInstance();
    if (!w || !effects) return;
    Effect* sleep = effects->GenerateEffect(EffectType::Sleep);
    if (!sleep) return;
    BodyPartController* parts = w->BodyPartController();
    engine::Transform* head = parts ? parts->GetBodyPart(BodyPart::Head) : nullptr;
    // Without a head part the bubble goes 2 units above the figure's origin.
    sleep->transform()->SetPosition(head ? head->position()
                                         : w->transform()->position() + engine::Vec3(0, 2, 0));
    sleep->Initialize({});
    m_sleepEffect = sleep;
}

void WorkerSeat::RemoveSleep() {
    Effect* sleep = m_sleepEffect.Get();
    // Forgotten even when there is no manager to return it to, so ShowSleep() can make a new one.
    m_sleepEffect = nullptr;
    if (EffectManager* effects = EffectManager::TryInstance(); sleep && effects)
        effects->ReturnEffect(sleep, true);
}

void WorkerSeat::DressSeatedWorker(CharacterType kind) {
    HumanController* w = Worker.Get();
    if (!w) return;
    w->SetCharacter(kind);
    // Each hired worker added here must be removed by UndressLeavingWorker() with the same kind,
    // or the saved count drifts.
    if (!IsPlayerWorker())
        if (UserDataManager* user = UserDataManager::TryInstance()) user->AddWorkerPosition(kind);
}

// The worker is passed in rather than read from Worker, so this also works once Refresh() has
// named the next figure.
void WorkerSeat::UndressLeavingWorker(HumanController* worker, bool player, CharacterType kind) {
    if (!worker) return;
    if (player) {
        worker->SetCharacter(CharacterType::Normal);
        HideGauge();
    } else if (UserDataManager* user = UserDataManager::TryInstance()) {
        user->RemoveWorkerPosition(kind);
    }
}

}  // namespace sakanova
