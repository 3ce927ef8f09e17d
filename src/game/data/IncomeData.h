#pragma once
// Offline earnings of one bar level: money per minute away, and the most it can come to.
#include <cstdint>

namespace sakanova {

class IncomeData {
  public:
    float IncomePerMinute = 0;
    int32_t IncomeMax = 0;
};

}  // namespace sakanova
