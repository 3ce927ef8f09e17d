#pragma once
// One tutorial entry of a stage step: its kind and the text that configures it (a target
// key or a number of seconds).
#include <string>

#include "game/core/GuideType.h"

namespace sakanova {

class ProgressData_Guide {
  public:
    ::sakanova::GuideType GuideType = ::sakanova::GuideType::T_Wait;
    std::string Variable;
};

}  // namespace sakanova
