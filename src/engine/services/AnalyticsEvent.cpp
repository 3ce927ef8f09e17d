/*
 * Converts an analytics event to JSON and back. Writing leaves out optional parts that are absent
 * or not finite, and reading checks the type of each part it uses, stopping at the first bad one
 * with a reason. Reading also bounds text length and field count, so a large record cannot grow
 * the event without limit.
 */
#include "engine/services/AnalyticsEvent.h"

#include <cmath>

namespace sakanova::engine {

namespace {
// A read event is shown in a table, not trusted: names and fields are cut to a sane length.
constexpr size_t kMaxText = 256;
constexpr size_t kMaxFields = 32;
std::string Cut(const std::string& s) {
    return s.size() > kMaxText ? s.substr(0, kMaxText) : s;
}
}  // namespace

nlohmann::json AnalyticsEvent::ToJson() const {
    nlohmann::ordered_json j;
    j["kind"] = kind;
    j["name"] = name;
    // JSON has no infinity or NaN; dump would write null, which FromJson refuses as not a number.
    if (value && std::isfinite(*value)) j["value"] = *value;
    if (!fields.empty()) {
        nlohmann::ordered_json f = nlohmann::ordered_json::object();
        // When a field name occurs twice, the later value replaces the earlier one.
        for (const auto& [k, v] : fields) f[k] = v;
        j["fields"] = f;
    }
    j["time"] = timeMs;
    if (playTime >= 0 && std::isfinite(playTime)) j["playTime"] = playTime;
    return nlohmann::json::parse(j.dump());
}

std::optional<AnalyticsEvent> AnalyticsEvent::FromJson(const nlohmann::json& j, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!j.is_object()) return fail("not an object");
    AnalyticsEvent e;
    if (!j.contains("kind") || !j["kind"].is_string()) return fail("no kind");
    if (!j.contains("name") || !j["name"].is_string()) return fail("no name");
    e.kind = Cut(j["kind"].get<std::string>());
    e.name = Cut(j["name"].get<std::string>());
    if (j.contains("value")) {
        if (!j["value"].is_number()) return fail("value is not a number");
        double v = j["value"].get<double>();
        if (!std::isfinite(v)) return fail("value is not finite");
        e.value = v;
    }
    if (j.contains("fields")) {
        if (!j["fields"].is_object()) return fail("fields is not an object");
        for (const auto& [k, v] : j["fields"].items()) {
            // Fields past the limit are dropped and the event is still accepted.
            if (e.fields.size() >= kMaxFields) break;
            // Values that are not strings are kept as their JSON text, so 3 becomes "3" and true
            // becomes "true".
            e.fields.emplace_back(Cut(k), Cut(v.is_string() ? v.get<std::string>() : v.dump()));
        }
    }
    if (!j.contains("time") || !j["time"].is_number_integer()) return fail("no time");
    e.timeMs = j["time"].get<int64_t>();
    if (j.contains("playTime")) {
        if (!j["playTime"].is_number()) return fail("playTime is not a number");
        double p = j["playTime"].get<double>();
        // A negative time is not an error: playTime stays at -1, meaning unknown.
        if (std::isfinite(p) && p >= 0) e.playTime = p;
    }
    return e;
}

}  // namespace sakanova::engine
