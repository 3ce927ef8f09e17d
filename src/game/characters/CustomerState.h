#pragma once
// Where a customer is in its visit: arriving, eating, paying, leaving or at the buffet.
#include <cstdint>

namespace sakanova {

enum class CustomerState : int32_t {
    Visit = 0,  // on the visit route or in the bar's waiting line
    Eat = 1,    // seated at a chair
    Pay = 2,    // walking to or queuing at the pay counter
    Leave = 3,  // walking out; back to the pool on arrival
    Buffet = 4  // inside the buffet chain
};

}  // namespace sakanova
