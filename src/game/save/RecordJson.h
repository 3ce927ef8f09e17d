#pragma once
// Writing and reading a whole save record through its field list. A read goes into a copy
// that replaces the record only when every field was readable, so a damaged value never
// leaves a record half taken.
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
bool RecordFromJson(R& record, const nlohmann::ordered_json& json, std::string* error, FieldsFn fields) {
    if (!json.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    RecordJsonReader r(json);
    R read = record;
    fields(read, r);
    if (!r.ok()) {
        if (error) *error = r.error();
        return false;
    }
    record = std::move(read);
    return true;
}

}  // namespace sakanova
