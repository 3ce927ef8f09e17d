#pragma once
// One pay-to-open spot of a stage step: its target key and its price.
#include <cstdint>
#include <string>

namespace sakanova {

class ProgressData_PayToOpen {
  public:
    std::string Target;
    int32_t Pay = 0;
};

}  // namespace sakanova
