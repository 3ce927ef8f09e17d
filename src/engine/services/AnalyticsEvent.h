#pragma once
// One analytics event as it is kept on disk: what kind, its name, an optional value, its
// fields in the order they were given, when it was sent and how long the player had played.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sakanova::engine {

struct AnalyticsEvent {
    // "design", "progression", "ad" or "custom".
    std::string kind;
    std::string name;
    std::optional<double> value;
    std::vector<std::pair<std::string, std::string>> fields;
    int64_t timeMs = 0;    // local wall clock
    double playTime = -1;  // seconds played when it was sent; below 0 when unknown

    nlohmann::json ToJson() const;
    // A line of the analytics file; none (with `error` saying why) when it is not an event.
    static std::optional<AnalyticsEvent> FromJson(const nlohmann::json& json, std::string* error);
};

}  // namespace sakanova::engine
