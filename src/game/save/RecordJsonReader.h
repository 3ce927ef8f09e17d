#pragma once
// Reads a save record's fields from JSON: fields present are filled, absent ones (or null)
// keep their defaults. A present field of the wrong type keeps its default and is named in
// `errors()`, one reason per field; the caller decides whether the rest is taken.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/Enums.h"

namespace sakanova {

class DateTimeData;

class RecordJsonReader {
  public:
    explicit RecordJsonReader(const nlohmann::ordered_json& json) : m_json(json) {}

    void operator()(const char* name, bool& v);
    void operator()(const char* name, int& v);
    void operator()(const char* name, float& v);
    void operator()(const char* name, double& v);
    void operator()(const char* name, Mode& v);
    void operator()(const char* name, std::vector<int>& v);
    void operator()(const char* name, DateTimeData& v);

    bool ok() const { return m_errors.empty(); }
    // Every damaged field with its reason, "; " between them.
    std::string error() const;
    const std::vector<std::string>& errors() const { return m_errors; }

  private:
    // The value of `name`, or nullptr when it is absent or null.
    const nlohmann::ordered_json* Find(const char* name) const;
    void Fail(const char* name, const char* what);

    const nlohmann::ordered_json& m_json;
    std::vector<std::string> m_errors;
};

}  // namespace sakanova
