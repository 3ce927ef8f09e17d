#pragma once
// The language the device is set to, as a two-letter code ("ko", "en", "ja"); "en" when
// nothing says otherwise. SAKANOVA_LANGUAGE overrides the locale (for tests and players who
// want the other language), then LC_ALL, LC_MESSAGES and LANG are read in that order.
#include <string>

namespace sakanova::engine {

std::string SystemLanguage();

}  // namespace sakanova::engine
