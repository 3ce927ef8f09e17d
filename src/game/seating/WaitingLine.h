#pragma once
// A slot of a waiting line, linked to the slot ahead and the slot behind. Only the head slot
// has an enter action: it sends its customer on.
#include <functional>
#include <vector>

#include "game/seating/CustomerSeat.h"

namespace sakanova {

class WaitingLine : public CustomerSeat {
    SAKANOVA_COMPONENT(WaitingLine)
  public:
    WaitingLine* m_prev = nullptr;
    WaitingLine* m_next = nullptr;
    std::function<void(WaitingLine*)> m_enterAction;
    std::vector<engine::ObjectRef<CustomerContoller>> m_incommingCustomerList;

    WaitingLine* Prev() const { return m_prev; }
    WaitingLine* Next() const { return m_next; }
    int IncommingCustomerCount() const { return static_cast<int>(m_incommingCustomerList.size()); }

    void Initialize(WaitingLine* prev, WaitingLine* next, std::function<void(WaitingLine*)> enterAction) {
        m_prev = prev;
        m_next = next;
        m_enterAction = prev ? nullptr : std::move(enterAction);
    }

    static void Reflect(engine::FieldTable<WaitingLine>& t) { t.Inherit<CustomerSeat>(); }
};

}  // namespace sakanova
