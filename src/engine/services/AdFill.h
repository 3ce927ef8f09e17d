#pragma once
// How often the game's own video provider has an advert to offer: "always", "never", or a
// share given as a fraction ("0.25") or a percentage ("25%"). Read from a command-line flag or
// SAKANOVA_VIDEO_FILL; anything else is refused with a message that says what is accepted.
#include <string>

namespace sakanova::engine {

struct AdFill {
    double rate = 0;  // 0 never, 1 always

    static bool Parse(const std::string& text, AdFill* out, std::string* error);
    // The flag's value when given, else SAKANOVA_VIDEO_FILL when set, else `fallback`.
    static bool Resolve(const std::string& flag, const std::string& fallback, AdFill* out,
                        std::string* error);
    std::string Text() const;
};

}  // namespace sakanova::engine
