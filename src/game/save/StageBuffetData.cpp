/*
 * Finds a buffet list by its line or seat number through tables of member pointers, and turns the
 * whole record to and from JSON. A lookup returns a pointer into this record, so what is changed
 * through it is what the next ToJson writes.
 */
#include "game/save/StageBuffetData.h"

#include "game/save/RecordJson.h"

namespace sakanova {

namespace {
using List = std::vector<int> StageBuffetData::*;
constexpr List kLines[] = {
    &StageBuffetData::BuffetLine01, &StageBuffetData::BuffetLine02, &StageBuffetData::BuffetLine03,
    &StageBuffetData::BuffetLine04, &StageBuffetData::BuffetLine05, &StageBuffetData::BuffetLine06,
    &StageBuffetData::BuffetLine07, &StageBuffetData::BuffetLine08, &StageBuffetData::BuffetLine09,
    &StageBuffetData::BuffetLine10, &StageBuffetData::BuffetLine11, &StageBuffetData::BuffetLine12,
    &StageBuffetData::BuffetLine13, &StageBuffetData::BuffetLine14};
constexpr List kEndLines[] = {&StageBuffetData::BuffetLine101, &StageBuffetData::BuffetLine102,
                              &StageBuffetData::BuffetLine103, &StageBuffetData::BuffetLine104};
constexpr List kSeats[] = {
    &StageBuffetData::BuffetSeat01, &StageBuffetData::BuffetSeat02, &StageBuffetData::BuffetSeat03,
    &StageBuffetData::BuffetSeat04, &StageBuffetData::BuffetSeat05, &StageBuffetData::BuffetSeat06,
    &StageBuffetData::BuffetSeat07, &StageBuffetData::BuffetSeat08, &StageBuffetData::BuffetSeat09,
    &StageBuffetData::BuffetSeat10, &StageBuffetData::BuffetSeat11, &StageBuffetData::BuffetSeat12,
    &StageBuffetData::BuffetSeat13, &StageBuffetData::BuffetSeat14, &StageBuffetData::BuffetSeat15,
    &StageBuffetData::BuffetSeat16};
}  // namespace

std::vector<int>* StageBuffetData::BuffetLine(int lineNo) {
    if (lineNo >= 1 && lineNo <= 14) return &(this->*kLines[lineNo - 1]);
    if (lineNo >= 101 && lineNo <= 104) return &(this->*kEndLines[lineNo - 101]);
    return nullptr;
}

std::vector<int>* StageBuffetData::BuffetSeat(int seatNo) {
    if (seatNo >= 1 && seatNo <= 16) return &(this->*kSeats[seatNo - 1]);
    return nullptr;
}

// Virtual, so a buffet record held as a StageData still writes its buffet lists, after the
// inherited fields.
nlohmann::ordered_json StageBuffetData::ToJson() const {
    return RecordToJson(*this, [](const auto& self, auto& v) {
        Fields(self, v);
        BuffetFields(self, v);
    });
}

bool StageBuffetData::FromJson(const nlohmann::ordered_json& json, std::string* error, std::string* damaged) {
    // Both field sets go through one call; reading the inherited fields separately first could
    // leave them changed when a buffet field is refused.
    return RecordFromJson(
        *this, json, error,
        [](auto& self, auto& v) {
            Fields(self, v);
            BuffetFields(self, v);
        },
        damaged);
}

}  // namespace sakanova
