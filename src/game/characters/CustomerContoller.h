#pragma once
// A customer. (First cut: the type the tray refers to and the calls the stage makes when it
// puts saved customers back; the customer's walk, seat and bill join with the customers.)
#include <vector>

#include "game/characters/HumanController.h"

namespace sakanova {

class CustomerSeat;
class BuffetLine;
class ChairSeat_Buffet;

class CustomerContoller : public HumanController {
    SAKANOVA_COMPONENT(CustomerContoller)
  public:
    // A saved customer back on its place (a line slot or a chair) with its bill.
    virtual void Load_SetSeat(CustomerSeat* seat, int payMoney) {
        (void)seat;
        (void)payMoney;
    }
    // A saved buffet customer back on a line slot, holding its dishes.
    virtual void Load_BuffetStack(BuffetLine* line, const std::vector<int>& foods) {
        (void)line;
        (void)foods;
    }
    // A saved buffet customer back at its table with its bill and the dishes on the table.
    virtual void Load_BuffetTable(ChairSeat_Buffet* chair, int payMoney, const std::vector<int>& foods) {
        (void)chair;
        (void)payMoney;
        (void)foods;
    }
};

}  // namespace sakanova
