/*
 * Holds a calendar date and time as six plain numbers that are checked only on demand. The setters
 * and the JSON read store whatever numbers they get, and IsValid decides whether these form a real
 * moment. GetDateTime relies on that check and fills an invalid record from a clock, so reading
 * can change the record.
 */
#include "game/save/DateTimeData.h"

#include "engine/Engine.h"
#include "game/save/RecordJson.h"

namespace sakanova {

namespace {
const engine::WallClock& CurrentClock() {
    // Static because the function returns a reference, which must outlive the call when no engine
    // is running.
    static engine::SystemClock system;
    engine::Engine* e = engine::Engine::Current();
    return e ? static_cast<const engine::WallClock&>(e->clock()) : system;
}
bool IsLeap(int y) {
    // 2024 and 2000 are leap years, 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
}  // namespace

void DateTimeData::SetDateTime() {
    SetDateTime(CurrentClock().Now());
}

void DateTimeData::SetDateTime(const engine::LocalDateTime& t) {
    SetDateTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void DateTimeData::SetDateTime(int y, int mo, int d, int h, int mi, int s) {
    year = y;
    month = mo;
    day = d;
    hour = h;
    min = mi;
    sec = s;
}

bool DateTimeData::IsValid() const {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    // The month is known to be 1 to 12 here, so the index stays inside the table. February 2024
    // gives 28 + 1 = 29.
    int last = kDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
    return day <= last && hour >= 0 && hour <= 23 && min >= 0 && min <= 59 && sec >= 0 && sec <= 59;
}

engine::LocalDateTime DateTimeData::GetDateTime(bool yesterday) {
    return GetDateTime(yesterday, CurrentClock());
}

engine::LocalDateTime DateTimeData::GetDateTime(bool yesterday, const engine::WallClock& clock) {
    if (!IsValid()) {
        // One day is 24 * 60 * 60 * 1000 = 86400000 ms; subtracting before the conversion lets
        // month and year borders sort themselves out.
        int64_t ms = clock.NowLocalMs() - (yesterday ? 86400000LL : 0);
        SetDateTime(engine::WallClock::FromMs(ms));
    }
    engine::LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = min;
    t.second = sec;
    t.millisecond = 0;
    return t;
}

nlohmann::ordered_json DateTimeData::ToJson() const {
    return RecordToJson(*this, [](const auto& self, auto& v) { Fields(self, v); });
}

bool DateTimeData::FromJson(const nlohmann::ordered_json& json, std::string* error) {
    return RecordFromJson(*this, json, error, [](auto& self, auto& v) { Fields(self, v); });
}

}  // namespace sakanova
