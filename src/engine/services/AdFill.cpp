/*
 * Turns a textual share of offered adverts into a rate from 0 to 1 and back. Resolve picks the
 * source and hands its text to Parse, which writes the result only on success.
 */
#include "engine/services/AdFill.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sakanova::engine {

bool AdFill::Parse(const std::string& text, AdFill* out, std::string* error) {
    auto refuse = [&] {
        if (error)
            *error = "the video fill '" + text +
                     "' is not one of always, never, a fraction from 0 to 1 or a percentage from 0% to 100%";
        return false;
    };
    if (text == "always") {
        out->rate = 1;
        return true;
    }
    if (text == "never") {
        out->rate = 0;
        return true;
    }
    if (text.empty() || text.size() > 32) return refuse();
    bool percent = text.back() == '%';
    std::string number = percent ? text.substr(0, text.size() - 1) : text;
    if (number.empty()) return refuse();
    char* end = nullptr;
    double v = std::strtod(number.c_str(), &end);
    // The whole text must be consumed, so "0.5x" is refused, and so are "nan" and "inf", which
    // strtod accepts.
    if (end != number.c_str() + number.size() || !std::isfinite(v)) return refuse();
    // "25%" becomes 0.25, while a bare "25" fails the range check below.
    if (percent) v /= 100.0;
    if (v < 0 || v > 1) return refuse();
    out->rate = v;
    return true;
}

bool AdFill::Resolve(const std::string& flag, const std::string& fallback, AdFill* out, std::string* error) {
    if (!flag.empty()) return Parse(flag, out, error);
    if (const char* env = std::getenv("SAKANOVA_VIDEO_FILL"); env && *env) {
        // A bad environment value is an error and does not fall through to the fallback.
        if (Parse(env, out, error)) return true;
        if (error) *error = "SAKANOVA_VIDEO_FILL: " + *error;
        return false;
    }
    return Parse(fallback, out, error);
}

std::string AdFill::Text() const {
    if (rate >= 1) return "always";
    if (rate <= 0) return "never";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g%%", rate * 100.0);
    return buf;
}

}  // namespace sakanova::engine
