/*
 * Tracks a buffet slot through two references, the customer standing on it and the one walking to
 * it; either one makes it count as taken. Seating and leaving both clear the walker, and leaving
 * runs the stored callback last, when the slot already reads as blank.
 */
#include "game/seating/BuffetLine.h"

#include "engine/scene/Reflect.h"
#include "game/characters/CustomerContoller.h"

namespace sakanova {

void BuffetLine::Reflect(engine::FieldTable<BuffetLine>& t) {
    t.Inherit<CustomerSeat>();
    t.Field("m_buffetLineNo", &BuffetLine::m_buffetLineNo);
}

SAKANOVA_REGISTER_COMPONENT(BuffetLine)

bool BuffetLine::IsBlankSeat() const {
    return !Customer.Get() && !IncommingCustomer.Get();
}

CustomerContoller* BuffetLine::GetCustomer() const {
    return Customer.Get();
}

void BuffetLine::SetIncommingCustomer(CustomerContoller* customer) {
    IncommingCustomer.Reset(customer);
}

void BuffetLine::SeatCustomer(CustomerContoller* customer) {
    CustomerSeat::SeatCustomer(customer);
    IncommingCustomer.Reset(nullptr);
}

void BuffetLine::LeaveCustomer() {
    CustomerSeat::LeaveCustomer();
    IncommingCustomer.Reset(nullptr);
    // Copied first: the callback may register a new one.
    if (auto callback = LeaveCallback) callback();
}

}  // namespace sakanova
