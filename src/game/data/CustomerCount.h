#pragma once
// How many customers a restaurant of one chair count draws: a number from the minimum up to,
// not including, the maximum.
#include <cstdint>

namespace sakanova {

class CustomerCount {
  public:
    int32_t MinCustomerCount = 0;
    int32_t MaxCustomerCount = 0;
};

}  // namespace sakanova
