#pragma once
// A place a customer can occupy: a chair, a line slot, a route marker or the VIP seat.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova {

class CustomerContoller;

class CustomerSeat : public engine::Component {
    SAKANOVA_COMPONENT(CustomerSeat)
  public:
    // The customer recorded on this place, or none.
    engine::ObjectRef<CustomerContoller> Customer;

    bool HasCustomer() const;
    virtual void SeatCustomer(CustomerContoller* customer);
    virtual void LeaveCustomer();

    static void Reflect(engine::FieldTable<CustomerSeat>& t);
};

}  // namespace sakanova
