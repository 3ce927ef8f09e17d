/*
 * Runs the payment at the till. RegistPayHuman names the waiting customer, Update starts a
 * countdown once a worker stays, and CompletePay moves the money and lets the customer go. The
 * countdown and the thought bubble both hang on m_currentPayCustomer, so the bubble has to be
 * changed while that still points at the right customer.
 */
#include "game/stations/CounterSeat.h"
#include "engine/time/FrameTime.h"

#include "engine/scene/Reflect.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/HumanController.h"
#include "game/core/CharacterState.h"
#include "game/core/CharacterType.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/MoneyObjectStack.h"
#include "game/stacks/StationSound.h"
#include "game/ui/UIIndicatorController.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(CounterSeat)

void CounterSeat::Reflect(engine::FieldTable<CounterSeat>& t) {
    t.Inherit<WorkerSeat>();
    t.Field("m_audio", &CounterSeat::m_audio);
    t.Field("m_audioStartTime", &CounterSeat::m_audioStartTime);
}

MoneyObjectStack* CounterSeat::MoneyStack() const {
    return dynamic_cast<MoneyObjectStack*>(ObjectStack());
}

void CounterSeat::Initialize() {
    if (MoneyObjectStack* pile = MoneyStack()) {
        pile->SetMoneyObjectStackNo(-1);
        pile->LoadMoneyStack();
    }
}

void CounterSeat::RegistPayHuman(CustomerContoller* customer) {
    // Takes the bubble off the previous customer, which must happen before the reference changes.
    // A null `customer` just empties the till.
    if (m_currentPayCustomer.Get() != customer) SetCounterThink(false);
    m_currentPayCustomer.Reset(customer);
    if (customer && (!Worker.Get() || state != ObjectInteractionStayState::Stay)) SetCounterThink(true);
}

void CounterSeat::InteractionStay() {
    WorkerSeat::InteractionStay();
    m_counterTime = -1;
    HumanController* w = Worker.Get();
    if (!w) return;
    w->SetState(CharacterState::Counter);
    // Only hired cashiers are entered in the save; InteractionStayOut takes the entry out again.
    if (!IsPlayerWorker())
        if (UserDataManager* user = UserDataManager::TryInstance())
            user->AddWorkerPosition(CharacterType::Counter);
}

void CounterSeat::InteractionStayOut() {
    // Worker and the player check are read before the base call, so the steps below still concern
    // the one who is leaving.
    HumanController* w = Worker.Get();
    bool player = IsPlayerWorker();
    WorkerSeat::InteractionStayOut();
    // The time spent on a payment is lost: the next worker starts it again.
    m_counterTime = -1;
    if (m_currentPayCustomer.Get()) SetCounterThink(true);
    if (!w) return;
    if (player) {
        w->SetCharacter(CharacterType::Normal);
        HideGauge();
    } else if (UserDataManager* user = UserDataManager::TryInstance()) {
        user->RemoveWorkerPosition(CharacterType::Counter);
    }
}

void CounterSeat::Update() {
    WorkerSeat::Update();
    if (state != ObjectInteractionStayState::Stay || !Worker.Get()) return;
    if (m_counterTime > 0) {
        float hand = IsPlayerWorker() ? 2.0f : 1.0f;
        // With a CounterTime of 2 and m_speed 1, the boss is done in 1 second and a cashier in 2.
        // When 0.5 is left, the gauge shows (2 - 0.5) / 2 = 0.75.
        m_counterTime -= engine::FrameTime::Delta() * hand * m_speed;
        if (m_counterTime > 0) {
            if (IsPlayerWorker()) ShowGauge((m_counterMaxTime - m_counterTime) / m_counterMaxTime);
        } else {
            CompletePay();
            if (IsPlayerWorker()) HideGauge();
        }
        return;
    }
    // Reached only while no payment runs; the countdown itself begins on the next frame.
    if (m_currentPayCustomer.Get())
        m_counterTime = m_counterMaxTime = VariableManager::instance()->CounterTime;
}

void CounterSeat::CompletePay() {
    m_counterTime = -1;
    CustomerContoller* customer = m_currentPayCustomer.Get();
    // The customer may be gone by the time the countdown ends; then only the timer is reset.
    if (!customer) return;
    int payment = customer->PayMoney();
    ++PlayStats::Current().customersServed;
    // Whole bundles only: a payment of 23 at 5 per bundle counts 4. The check on perBundle also
    // keeps the division from hitting zero.
    if (int perBundle = VariableManager::instance()->MoneyPerBundle; perBundle > 0 && payment > 0)
        PlayStats::Current().bundlesPaid += payment / perBundle;
    if (UserDataManager* user = UserDataManager::TryInstance()) user->RemoveWaitCounterCustomer(payment);
    if (MoneyObjectStack* pile = MoneyStack()) pile->PayMoney(payment, customer->transform()->position());
    // The order matters: the bubble is cleared through the current customer, so it goes before the
    // reset. The reset goes before LeaveCounter, so a customer registered during that call is not
    // wiped out.
    SetCounterThink(false);
    m_currentPayCustomer.Reset(nullptr);
    customer->LeaveCounter();
    StationSound::Vibrate();
    StationSound::Play(m_audio);
}

void CounterSeat::SetCounterThink(bool shown) {
    // The flag is set even when nobody waits, while the indicator needs a customer to hang over.
    m_counterThink = shown;
    if (CustomerContoller* customer = m_currentPayCustomer.Get())
        UIIndicatorController::ShowThink(customer->transform(), "Counter", shown);
}

}  // namespace sakanova
