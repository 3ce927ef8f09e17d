#pragma once
// A customer. (First cut: the type the tray refers to; the customer's walk, seat and bill
// join with the customers.)
#include "game/characters/HumanController.h"

namespace sakanova {

class CustomerContoller : public HumanController {
    SAKANOVA_COMPONENT(CustomerContoller)
};

}  // namespace sakanova
