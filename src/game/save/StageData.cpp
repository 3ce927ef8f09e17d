#include "game/save/StageData.h"

#include "game/save/RecordJsonReader.h"
#include "game/save/RecordJsonWriter.h"

namespace sakanova {

nlohmann::ordered_json StageData::ToJson() const {
    RecordJsonWriter w;
    Fields(*this, w);
    return std::move(w.json);
}

bool StageData::FromJson(const nlohmann::ordered_json& json, std::string* error) {
    if (!json.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    RecordJsonReader r(json);
    StageData read = *this;
    Fields(read, r);
    if (!r.ok()) {
        if (error) *error = r.error();
        return false;
    }
    *this = std::move(read);
    return true;
}

}  // namespace sakanova
