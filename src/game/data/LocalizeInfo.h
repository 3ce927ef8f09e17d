#pragma once
// One text of the language table in one language, with its line spacing (0: leave as it is).
#include <string>

namespace sakanova {

class LocalizeInfo {
  public:
    std::string text;
    float lineSpace = 0;
};

}  // namespace sakanova
