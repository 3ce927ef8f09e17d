#pragma once
// Writes a save record's fields into JSON in the order the record lists them; insertion
// order is kept, so the stored text always has the game's own key order.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/Enums.h"

namespace sakanova {

class DateTimeData;

class RecordJsonWriter {
  public:
    void operator()(const char* name, bool v) { json[name] = v; }
    void operator()(const char* name, int v) { json[name] = v; }
    void operator()(const char* name, float v);
    void operator()(const char* name, Mode v) { json[name] = static_cast<int>(v); }
    void operator()(const char* name, const std::vector<int>& v) { json[name] = v; }
    void operator()(const char* name, const DateTimeData& v);

    nlohmann::ordered_json json = nlohmann::ordered_json::object();
};

}  // namespace sakanova
