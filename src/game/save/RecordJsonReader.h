#pragma once
// Reads a save record's fields from JSON: fields present are filled, absent ones (or null)
// keep their defaults. A present field of the wrong type stops the read with a reason that
// names the field, so a damaged record is never half taken.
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
    void operator()(const char* name, Mode& v);
    void operator()(const char* name, std::vector<int>& v);
    void operator()(const char* name, DateTimeData& v);

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

  private:
    // The value of `name`, or nullptr when it is absent or null or a read already failed.
    const nlohmann::ordered_json* Find(const char* name) const;
    void Fail(const char* name, const char* what);

    const nlohmann::ordered_json& m_json;
    std::string m_error;
};

}  // namespace sakanova
