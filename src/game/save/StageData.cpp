/*
 * Turns a stage record to and from JSON; both directions walk the same Fields list, so names
 * written and read cannot differ.
 */
#include "game/save/StageData.h"

#include "game/save/RecordJson.h"

namespace sakanova {

nlohmann::ordered_json StageData::ToJson() const {
    return RecordToJson(*this, [](const auto& self, auto& v) { Fields(self, v); });
}

bool StageData::FromJson(const nlohmann::ordered_json& json, std::string* error, std::string* damaged) {
    return RecordFromJson(
        *this, json, error, [](auto& self, auto& v) { Fields(self, v); }, damaged);
}

}  // namespace sakanova
