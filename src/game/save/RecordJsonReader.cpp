/*
 * Turns JSON values into typed record fields, with one overload for each field type. An overload
 * looks its name up, returns if nothing is there, checks the kind and range of the value, and
 * assigns only once the checks have passed. A failure joins a list instead of stopping the read,
 * so one pass over a record gathers every bad field before the caller looks at ok() and error().
 */
#include "game/save/RecordJsonReader.h"

#include <cmath>
#include <limits>

#include "game/save/DateTimeData.h"

namespace sakanova {

namespace {
bool ToInt(const nlohmann::ordered_json& j, int* out) {
    // Tested first because the library also counts unsigned numbers as integers, and one above the
    // int64 range would change its value in the signed branch. 2147483647 passes, 2147483648 does
    // not; 1.0 is a float to the library and fails both tests.
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        *out = static_cast<int>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto i = j.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        *out = static_cast<int>(i);
        return true;
    }
    return false;
}
}  // namespace

// Empty when nothing failed, which is how RecordFromJson's `damaged` text tells a clean read.
std::string RecordJsonReader::error() const {
    std::string s;
    for (const auto& e : m_errors) s += (s.empty() ? "" : "; ") + e;
    return s;
}

const nlohmann::ordered_json* RecordJsonReader::Find(const char* name) const {
    auto it = m_json.find(name);
    if (it == m_json.end() || it->is_null()) return nullptr;
    return &*it;
}

void RecordJsonReader::Fail(const char* name, const char* what) {
    m_errors.push_back(std::string(name) + ": " + what);
}

void RecordJsonReader::operator()(const char* name, bool& v) {
    const auto* j = Find(name);
    if (!j) return;
    if (!j->is_boolean()) return Fail(name, "expected true or false");
    v = j->get<bool>();
}

void RecordJsonReader::operator()(const char* name, int& v) {
    const auto* j = Find(name);
    if (!j) return;
    // ToInt writes its output only on success, so the field can be passed directly and keeps its
    // value on failure.
    if (!ToInt(*j, &v)) return Fail(name, "expected a 32-bit whole number");
}

void RecordJsonReader::operator()(const char* name, float& v) {
    const auto* j = Find(name);
    if (!j) return;
    if (!j->is_number()) return Fail(name, "expected a number");
    double d = j->get<double>();
    // Checked while still a double: converting a value beyond the float range, such as 1e39, is
    // undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return Fail(name, "number out of range");
    v = static_cast<float>(d);
}

void RecordJsonReader::operator()(const char* name, double& v) {
    const auto* j = Find(name);
    if (!j) return;
    if (!j->is_number()) return Fail(name, "expected a number");
    double d = j->get<double>();
    // Seconds of play: more than 30 million years is a damaged number, not a player.
    if (!std::isfinite(d) || std::fabs(d) > 1e15) return Fail(name, "number out of range");
    v = d;
}

void RecordJsonReader::operator()(const char* name, Mode& v) {
    const auto* j = Find(name);
    if (!j) return;
    int i = 0;
    // The range test comes before the cast, so the field never takes a number outside Default to
    // D.
    if (!ToInt(*j, &i) || i < static_cast<int>(Mode::Default) || i > static_cast<int>(Mode::D))
        return Fail(name, "expected a variant number from 0 to 4");
    v = static_cast<Mode>(i);
}

void RecordJsonReader::operator()(const char* name, std::vector<int>& v) {
    const auto* j = Find(name);
    if (!j) return;
    if (!j->is_array()) return Fail(name, "expected a list of whole numbers");
    // Filled apart from the field, so [1, "x"] fails without leaving a half-read list behind.
    std::vector<int> out;
    out.reserve(j->size());
    for (const auto& e : *j) {
        int i = 0;
        if (!ToInt(e, &i)) return Fail(name, "expected a list of 32-bit whole numbers");
        out.push_back(i);
    }
    v = std::move(out);
}

void RecordJsonReader::operator()(const char* name, DateTimeData& v) {
    const auto* j = Find(name);
    if (!j) return;
    if (!j->is_object()) return Fail(name, "expected a date-time object");
    std::string why;
    // Starts from zeros, so parts absent from the JSON do not mix with the field's old date. The
    // read is strict: one bad part rejects the whole date.
    DateTimeData read;
    if (!read.FromJson(*j, &why)) {
        // The inner reason starts with the part's name, giving for a field "date" the text
        // "date.month: expected a 32-bit whole number".
        m_errors.push_back(std::string(name) + "." + why);
        return;
    }
    v = read;
}

}  // namespace sakanova
