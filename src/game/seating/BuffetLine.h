#pragma once
// A slot of the buffet chain: the entry or serving slot of a buffet chef, or an exit slot.
// Its number is the save's key for the customer standing there.
#include <functional>

#include "game/seating/CustomerSeat.h"

namespace sakanova {

class ChefSeat_Buffet;

class BuffetLine : public CustomerSeat {
    SAKANOVA_COMPONENT(BuffetLine)
  public:
    int m_buffetLineNo = 0;
    engine::ObjectRef<CustomerContoller> IncommingCustomer;
    BuffetLine* Prev = nullptr;
    BuffetLine* Next = nullptr;
    ChefSeat_Buffet* ChefSeat = nullptr;
    std::function<void()> LeaveCallback;

    int BuffetLineNo() const { return m_buffetLineNo; }
    // Nobody stands here and nobody is walking here.
    bool IsBlankSeat() const;
    CustomerContoller* GetCustomer() const;

    void Initialize(ChefSeat_Buffet* chefSeat, BuffetLine* next, BuffetLine* prev) {
        ChefSeat = chefSeat;
        Next = next;
        Prev = prev;
    }
    void SetIncommingCustomer(CustomerContoller* customer);
    void SeatCustomer(CustomerContoller* customer) override;
    void LeaveCustomer() override;

    static void Reflect(engine::FieldTable<BuffetLine>& t);
};

}  // namespace sakanova
