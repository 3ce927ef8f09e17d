/*
 * Sorts the words of a command line into flag values and positionals, then converts single values
 * on request. Parse has to run first, since the getters look in the map it fills; it stops at the
 * first bad word and keeps what it had stored before that. The typed getters check the whole text
 * of a value and write the out parameter only on success, so a default set by the caller survives
 * a failure.
 */
#include "app/cli/CliArgs.h"

#include "engine/time/WallClock.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sakanova::cli {

bool CliArgs::Parse(int argc, char** argv, int first, const std::set<std::string>& valueFlags,
                    const std::set<std::string>& switches, std::string* error) {
    for (int i = first; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--", 0) != 0) {
            m_positionals.push_back(a);
            continue;
        }
        // A switch is stored with the value 1, so Has finds it in the same map as the value flags.
        if (switches.count(a)) {
            m_values[a] = std::string(1, '1');  // not a literal: GCC 12 warns falsely on that
        } else if (valueFlags.count(a)) {
            if (i + 1 >= argc) {
                *error = a + " needs a value";
                return false;
            }
            // An empty value is a mistake in a script ("--data-dir $DIR" with DIR unset),
            // never a wish for the default.
            if (argv[i + 1][0] == '\0') {
                *error = a + " needs a value, got an empty one";
                return false;
            }
            // The increment consumes the value, so a value may itself start with two dashes. A
            // repeated flag keeps its last value.
            m_values[a] = argv[++i];
        } else {
            *error = "unknown flag " + a;
            return false;
        }
    }
    return true;
}

std::string CliArgs::Get(const std::string& flag, const std::string& fallback) const {
    auto it = m_values.find(flag);
    return it == m_values.end() ? fallback : it->second;
}

bool CliArgs::GetInt(const std::string& flag, long long min, long long max, long long* out,
                     std::string* error) const {
    std::string s = Get(flag);
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    // end points at the first character not converted, so 12x stops at x and is refused. An absent
    // flag reads as empty text and fails too.
    if (s.empty() || *end != '\0' || errno == ERANGE || v < min || v > max) {
        *error = flag + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                 ", got '" + s + "'";
        return false;
    }
    *out = v;
    return true;
}

bool CliArgs::GetDouble(const std::string& flag, double min, double max, double* out,
                        std::string* error) const {
    std::string s = Get(flag);
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod also accepts nan, which would pass both range comparisons; isfinite stops it.
    if (s.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v) || v < min || v > max) {
        *error = flag + " needs a number from " + std::to_string(min) + " to " + std::to_string(max) +
                 ", got '" + s + "'";
        return false;
    }
    *out = v;
    return true;
}

bool CliArgs::GetLocalTime(const std::string& flag, int64_t* outMs, std::string* error) const {
    std::string text = Get(flag);
    engine::LocalDateTime t;
    char tail = 0;
    static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The last %c must find nothing: 2027-01-02T12:00:00Z converts seven fields and is refused.
    // The month is tested before it indexes kDays.
    bool ok = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                          &t.minute, &t.second, &tail) == 6 &&
              t.year >= 1970 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
              t.day <= kDays[t.month - 1] && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
              t.second >= 0 && t.second <= 59;
    if (!ok) {
        *error = flag + " '" + text + "' is not a local time like 2027-01-02T12:00:00";
        return false;
    }
    *outMs = engine::WallClock::ToMs(t);
    return true;
}

}  // namespace sakanova::cli
