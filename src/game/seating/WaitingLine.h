#pragma once
// A slot of a waiting line, linked to the slot ahead and the slot behind. It knows who stands
// on it and who is walking to it; advancing the line moves everyone one slot forward. Only the
// head slot has an enter action: it sends its customer on.
#include <functional>
#include <utility>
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

    bool IsContainsIncommingList(const CustomerContoller* customer) const;
    void RegistIncommingList(CustomerContoller* customer);
    void RemoveIncommingList(const CustomerContoller* customer);
    // A customer arrives and stands here; other walkers are sent one slot back (or out).
    void SeatCustomer(CustomerContoller* customer) override;
    // The customer here has gone: everyone behind moves up one slot.
    void GetNextCustomer();
    // Sends every walker of this slot to `waitingLine`; with `recursive`, every slot behind
    // sends its walkers one slot forward too.
    void SetIncommingList(WaitingLine* waitingLine, bool recursive);
    // Forgets walkers that have gone to, or are heading for, another place.
    void IncommingCheck();
    // No walker is strictly nearer to this slot than `customer`.
    bool IsNearCustomer(const CustomerContoller* customer) const;
    // A paying customer just reached this slot: it goes on to the empty slot ahead at once
    // when nobody walking there is nearer to it.
    bool CheckPrevCustomerDistance(CustomerContoller* customer);

    static void Reflect(engine::FieldTable<WaitingLine>& t);
};

}  // namespace sakanova
