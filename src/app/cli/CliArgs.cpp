#include "app/cli/CliArgs.h"

#include <cerrno>
#include <cmath>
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
    if (s.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v) || v < min || v > max) {
        *error = flag + " needs a number from " + std::to_string(min) + " to " + std::to_string(max) +
                 ", got '" + s + "'";
        return false;
    }
    *out = v;
    return true;
}

}  // namespace sakanova::cli
