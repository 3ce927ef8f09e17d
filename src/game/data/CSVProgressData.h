#pragma once
// One row of a stage script table: a step with up to nine tutorial entries and up to five
// pay-to-open spots, in column order.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/GuideType.h"

namespace sakanova {

class CSVProgressData {
  public:
    struct CSVProgressTutorialData {
        ::sakanova::GuideType GuideType = ::sakanova::GuideType::T_Wait;
        std::string Target;
    };
    struct CSVProgressPayToOpenData {
        std::string Target;
        int32_t Pay = 0;
    };

    int32_t StageNo = 0;  // the stage number of the file the row came from
    int32_t Step = 0;
    std::vector<CSVProgressTutorialData> CSVProgressTutorialDatas;
    std::vector<CSVProgressPayToOpenData> CSVProgressPayToOpenDatas;
};

}  // namespace sakanova
