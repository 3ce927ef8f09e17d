#pragma once
// Writing and reading a whole save record through its field list. A strict read (no
// `damaged` list) goes into a copy that replaces the record only when every field was
// readable. A tolerant read takes every readable field and leaves each damaged one at the
// record's value, naming it in `damaged`: one bad field never costs the player the rest.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "game/save/RecordJsonReader.h"
#include "game/save/RecordJsonWriter.h"

namespace sakanova {

// `fields(record, visitor)` visits every field of the record in its stored order.
template <class R, class FieldsFn>
nlohmann::ordered_json RecordToJson(const R& record, FieldsFn fields) {
    RecordJsonWriter w;
    fields(record, w);
    return std::move(w.json);
}

template <class R, class FieldsFn>
bool RecordFromJson(R& record, const nlohmann::ordered_json& json, std::string* error, FieldsFn fields,
                    std::string* damaged = nullptr) {
    if (!json.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    RecordJsonReader r(json);
    R read = record;
    fields(read, r);
    if (!r.ok() && !damaged) {
        if (error) *error = r.error();
        return false;
    }
    if (damaged) *damaged = r.error();
    record = std::move(read);
    return true;
}

}  // namespace sakanova
