#pragma once
// The pay counter's till: the worker there — the boss or a hired cashier — takes the waiting
// customer's payment after CounterTime (the boss twice as fast, both faster under the boost)
// and the money lands on the counter's money pile. A worker leaving mid-payment loses the
// time spent; the next one starts the full time again.
#include <string>

#include "engine/scene/ObjectRef.h"
#include "game/stations/WorkerSeat.h"

namespace sakanova {

class CustomerContoller;
class MoneyObjectStack;

class CounterSeat : public WorkerSeat {
    SAKANOVA_COMPONENT(CounterSeat)
  public:
    // ---- editor values ----
    std::string m_audio = "Cash";
    float m_audioStartTime = 0;

    // ---- state ----
    float m_counterTime = -1;  // seconds left of the current payment; −1 when none runs
    float m_counterMaxTime = 1;
    engine::ObjectRef<CustomerContoller> m_currentPayCustomer;  // the customer waiting to pay
    // The "Counter" thought bubble (Texture/Counter) over the waiting customer: nobody works
    // the till. The in-world indicators draw it.
    bool m_counterThink = false;

    // The counter's pile (number −1), or none.
    MoneyObjectStack* MoneyStack() const;
    // Rebuilds the counter's pile from the save.
    void Initialize() override;
    // The first customer of the counter line reached the till.
    virtual void RegistPayHuman(CustomerContoller* customer);
    // Takes the waiting customer's payment onto the pile and sends the customer out.
    void CompletePay();
    bool ShowsCounterBubble() const { return m_counterThink; }

    void Update() override;

    static void Reflect(engine::FieldTable<CounterSeat>& t);

  protected:
    void InteractionStay() override;
    void InteractionStayOut() override;

  private:
    // The "Counter" bubble over the waiting customer, shown or taken away.
    void SetCounterThink(bool shown);
};

}  // namespace sakanova
