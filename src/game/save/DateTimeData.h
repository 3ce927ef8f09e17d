#pragma once
// A local date and time to the second, as kept inside the save records. All zeros means
// "never set".
#include <nlohmann/json.hpp>
#include <string>

#include "engine/time/WallClock.h"

namespace sakanova {

class DateTimeData {
  public:
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int min = 0;
    int sec = 0;

    // Now, from the engine's clock.
    void SetDateTime();
    void SetDateTime(const engine::LocalDateTime& dateTime);
    void SetDateTime(int year, int month, int day, int hour, int min, int sec);

    // The stored moment. A record that does not hold a valid date-time (one never set holds
    // zeros) becomes now — or this time yesterday when `yesterday` — and keeps that value.
    engine::LocalDateTime GetDateTime(bool yesterday);
    engine::LocalDateTime GetDateTime(bool yesterday, const engine::WallClock& clock);
    bool IsValid() const;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("year", self.year);
        v("month", self.month);
        v("day", self.day);
        v("hour", self.hour);
        v("min", self.min);
        v("sec", self.sec);
    }
    nlohmann::ordered_json ToJson() const;
    bool FromJson(const nlohmann::ordered_json& json, std::string* error);

    bool operator==(const DateTimeData&) const = default;
};

}  // namespace sakanova
