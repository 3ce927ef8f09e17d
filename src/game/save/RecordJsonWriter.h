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
    void operator()(const char* name, bool v) { Put(name, v); }
    void operator()(const char* name, int v) { Put(name, v); }
    void operator()(const char* name, float v);
    // The JSON library writes a double with the shortest digits that read back the same.
    void operator()(const char* name, double v) { Put(name, v); }
    void operator()(const char* name, Mode v) { Put(name, static_cast<int>(v)); }
    void operator()(const char* name, const std::vector<int>& v) { Put(name, v); }
    void operator()(const char* name, const DateTimeData& v);

    nlohmann::ordered_json json = nlohmann::ordered_json::object();

  private:
    // A record names each field once, so the key is appended without the ordered map's
    // linear search for an existing one: writing is on the path of every save.
    void Put(const char* name, nlohmann::ordered_json value) {
        auto& fields = json.get_ref<nlohmann::ordered_json::object_t&>();
        static_cast<nlohmann::ordered_json::object_t::Container&>(fields).emplace_back(name,
                                                                                       std::move(value));
    }
};

}  // namespace sakanova
