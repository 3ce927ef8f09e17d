/*
 * Holds the basic occupancy of a place in one reference. Seating overwrites it without looking at
 * an earlier customer, and seating null empties the place.
 */
#include "game/seating/CustomerSeat.h"

#include "engine/scene/Reflect.h"
#include "game/characters/CustomerContoller.h"

namespace sakanova {

void CustomerSeat::Reflect(engine::FieldTable<CustomerSeat>& t) {
    (void)t;
}

SAKANOVA_REGISTER_COMPONENT(CustomerSeat)

bool CustomerSeat::HasCustomer() const {
    return Customer.Get() != nullptr;
}

void CustomerSeat::SeatCustomer(CustomerContoller* customer) {
    Customer.Reset(customer);
}

void CustomerSeat::LeaveCustomer() {
    Customer.Reset(nullptr);
}

}  // namespace sakanova
