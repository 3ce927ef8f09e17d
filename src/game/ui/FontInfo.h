#pragma once
// The fonts and label materials of one language, by resource name; the front end loads them.
#include <string>

#include "game/core/LanguageType.h"

namespace sakanova {

class FontInfo {
  public:
    LanguageType type = LanguageType::ENG;
    std::string UITextFont;                                        // plain interface texts
    std::string LabelFont;                                         // text-mesh labels
    std::string Normal, OutlineShadow, Outline, Shadow1, Shadow2;  // label materials
};

}  // namespace sakanova
