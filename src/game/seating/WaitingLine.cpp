/*
 * Keeps a queue in order by moving customers between linked slots, where m_prev is ahead and
 * m_next behind. A slot has one recorded customer and a list of walkers; a walker sent to another
 * slot is listed there and given its position as target. GetNextCustomer closes the gap from a
 * slot back to the tail, SeatCustomer pushes back those who arrived too late, and
 * CheckPrevCustomerDistance lets a customer step forward early.
 */
#include "game/seating/WaitingLine.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "game/characters/CustomerContoller.h"

namespace sakanova {

void WaitingLine::Reflect(engine::FieldTable<WaitingLine>& t) {
    t.Inherit<CustomerSeat>();
}

SAKANOVA_REGISTER_COMPONENT(WaitingLine)

namespace {

// Squared distances order the same way as real ones, so no root is needed: an offset of 3, 0, 4
// gives 25.
float SqrDistance(const engine::Vec3& a, const engine::Vec3& b) {
    engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

void WalkTo(CustomerContoller* customer, WaitingLine* slot) {
    customer->SetSeatTarget(slot, slot->transform()->position());
}

}  // namespace

bool WaitingLine::IsContainsIncommingList(const CustomerContoller* customer) const {
    return std::any_of(m_incommingCustomerList.begin(), m_incommingCustomerList.end(),
                       [customer](const auto& ref) { return ref.Get() == customer; });
}

void WaitingLine::RegistIncommingList(CustomerContoller* customer) {
    if (customer && !IsContainsIncommingList(customer)) m_incommingCustomerList.emplace_back(customer);
}

void WaitingLine::RemoveIncommingList(const CustomerContoller* customer) {
    std::erase_if(m_incommingCustomerList, [customer](const auto& ref) { return ref.Get() == customer; });
}

void WaitingLine::SeatCustomer(CustomerContoller* customer) {
    CustomerSeat::SeatCustomer(customer);
    // The list is taken first: sending a walker on may register it elsewhere.
    std::vector<engine::ObjectRef<CustomerContoller>> walkers;
    walkers.swap(m_incommingCustomerList);
    for (const auto& ref : walkers) {
        CustomerContoller* other = ref.Get();
        // The arriving customer drops off the list here, as it is no longer walking.
        if (!other || other == customer) continue;
        if (m_next) {
            m_next->RegistIncommingList(other);
            WalkTo(other, m_next);
        } else {
            other->LeaveRestaurant();
        }
    }
    if (m_enterAction) m_enterAction(this);
    // The enter action may already have sent the customer on, so it is placed on the slot only if
    // it is still the one recorded here.
    if (Customer.Get() == customer && customer)
        customer->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
}

void WaitingLine::GetNextCustomer() {
    // With B and C standing behind an emptied head, the head takes B, the second slot takes C and
    // the third ends up empty.
    for (WaitingLine* s = this; s;) {
        s->Customer.Reset(nullptr);
        WaitingLine* behind = s->m_next;
        if (!behind) return;
        if (CustomerContoller* c = behind->Customer.Get()) {
            // Recorded before it arrives, so the slot counts as occupied during the walk.
            s->Customer.Reset(c);
            c->LeaveSeat();
            WalkTo(c, s);
        } else {
            behind->SetIncommingList(s, true);
        }
        s = behind;
    }
}

void WaitingLine::SetIncommingList(WaitingLine* waitingLine, bool recursive) {
    for (WaitingLine* l = this; l;) {
        std::vector<engine::ObjectRef<CustomerContoller>> walkers;
        // Each list is emptied before the slot behind sends its walkers in. With X walking to the
        // first slot and Y to the second, X moves on to the target and Y then joins an empty list,
        // so the two are not mixed.
        walkers.swap(l->m_incommingCustomerList);
        for (const auto& ref : walkers)
            if (CustomerContoller* c = ref.Get()) {
                waitingLine->RegistIncommingList(c);
                WalkTo(c, waitingLine);
            }
        if (!recursive) return;
        waitingLine = l;
        l = l->m_next;
    }
}

void WaitingLine::IncommingCheck() {
    std::erase_if(m_incommingCustomerList, [this](const auto& ref) {
        const CustomerContoller* c = ref.Get();
        if (!c) return true;
        // A null seat or target does not count as elsewhere, so a walker with neither stays
        // listed.
        const CustomerSeat* at = c->CurSeat();
        const CustomerSeat* to = c->CurTargetSet();
        return (at && at != this) || (to && to != this);
    });
}

bool WaitingLine::IsNearCustomer(const CustomerContoller* customer) const {
    engine::Vec3 here = transform()->position();
    float mine = SqrDistance(customer->transform()->position(), here);
    // The comparison is strict, so a tie counts as near for both customers, and an empty list
    // gives true.
    return std::none_of(m_incommingCustomerList.begin(), m_incommingCustomerList.end(), [&](const auto& ref) {
        const CustomerContoller* c = ref.Get();
        return c && c != customer && SqrDistance(c->transform()->position(), here) < mine;
    });
}

bool WaitingLine::CheckPrevCustomerDistance(CustomerContoller* customer) {
    WaitingLine* ahead = m_prev;
    if (!ahead || ahead->HasCustomer() || !ahead->IsNearCustomer(customer)) return false;
    // The order matters: the walkers ahead are sent back here before this customer is listed
    // there. Listed first, it would be sent straight back with them.
    RemoveIncommingList(customer);
    ahead->SetIncommingList(this, false);
    ahead->RegistIncommingList(customer);
    customer->LeaveSeat();
    WalkTo(customer, ahead);
    return true;
}

}  // namespace sakanova
