#pragma once
// One step of a stage script: its tutorial entries, then its pay-to-open spots, each in
// column order.
#include <vector>

#include "game/data/ProgressData_Guide.h"
#include "game/data/ProgressData_PayToOpen.h"

namespace sakanova {

class StageProgressData {
  public:
    std::vector<ProgressData_Guide> GuideProgressList;
    std::vector<ProgressData_PayToOpen> PayToOpenProgressList;
};

}  // namespace sakanova
