#pragma once
// Command-line flags: `--name value` pairs after a command word, checked strictly so a bad
// value is a clear one-line message, never a silent default.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sakanova::cli {

class CliArgs {
  public:
    // Parses argv[first..]. `valueFlags` take a value, `switches` take none. Returns false
    // with a one-line message on an unknown flag or a missing value.
    bool Parse(int argc, char** argv, int first, const std::set<std::string>& valueFlags,
               const std::set<std::string>& switches, std::string* error);

    bool Has(const std::string& flag) const { return m_values.count(flag) > 0; }
    std::string Get(const std::string& flag, const std::string& fallback = "") const;
    // A whole number in [min, max]; false with a message naming the flag otherwise.
    bool GetInt(const std::string& flag, long long min, long long max, long long* out,
                std::string* error) const;
    bool GetDouble(const std::string& flag, double min, double max, double* out, std::string* error) const;
    // A local time written YYYY-MM-DDTHH:MM:SS (years 1970 to 9999), as milliseconds since
    // 1970-01-01 00:00 local time; false with a message naming the flag otherwise.
    bool GetLocalTime(const std::string& flag, int64_t* outMs, std::string* error) const;
    const std::vector<std::string>& Positionals() const { return m_positionals; }

  private:
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_positionals;
};

}  // namespace sakanova::cli
