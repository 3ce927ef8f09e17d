/*
 * Lowers the cue and looks it up in a fixed table, so a key added there must be lower case to
 * match. "Cash" becomes "cash" and gives Coin; an unlisted cue gives None.
 */
#include "app/desktop/CueTones.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace sakanova::desktop {

CueTone CueTones::Of(const std::string& cue) {
    static const std::map<std::string, CueTone> kTones = {
        {"pop", CueTone::Pop},    {"pickup", CueTone::Pop},   {"drop", CueTone::Pop},
        {"chop", CueTone::Pop},   {"catch", CueTone::Whoosh}, {"coin", CueTone::Coin},
        {"cash", CueTone::Coin},  {"money", CueTone::Coin},   {"whoosh", CueTone::Whoosh},
        {"fly", CueTone::Whoosh}, {"seat", CueTone::Whoosh},  {"washing", CueTone::Whoosh},
    };
    std::string key = cue;
    // Taking unsigned char matters: tolower is undefined for most negative values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = kTones.find(key);
    return it == kTones.end() ? CueTone::None : it->second;
}

}  // namespace sakanova::desktop
