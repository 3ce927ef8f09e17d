#pragma once
// A stage as the stage table lists it.
#include <cstdint>

namespace sakanova {

class StageOpenData {
  public:
    bool Open = false;          // offered in the stage selection
    int32_t OpenCondition = 0;  // the number shown as the stage's unlock requirement
};

}  // namespace sakanova
