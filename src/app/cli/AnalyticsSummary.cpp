/*
 * Boils a file of one JSON event per line down to counts, time bounds and short lists, then prints
 * them as fixed-width tables. AddFile passes each line to AddLine, which parses it and hands a
 * readable event to Add; Add updates the totals and recognises steps and retention days by the
 * event's name. Everything accumulates in the public fields, so several files can go into one
 * object, and Text lists steps and days in the order they were added.
 */
#include "app/cli/AnalyticsSummary.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "engine/time/WallClock.h"

namespace sakanova::cli {

namespace {
// Bounded records of the file: a file of millions of steps still prints a readable table.
constexpr size_t kMaxSteps = 10000;
constexpr size_t kMaxRetention = 1000;

std::string Date(int64_t ms) {
    engine::LocalDateTime t = engine::WallClock::FromMs(ms);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}
std::string Clock(double seconds) {
    // The clamp comes before the cast because converting a double too large for long long is
    // undefined; it also turns negatives into 0. 3725.9 s gives 01:02:05.
    long long s = static_cast<long long>(std::max(0.0, std::min(seconds, 1e12)));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}
// After `prefix`, skips the variant's name (letters) and reads `digits` digits.
bool Number(const std::string& s, size_t* at, int* out) {
    // At most nine digits are taken, so stoi cannot overflow an int; a tenth stays unread and
    // makes the caller's next check fail. On failure neither `at` nor `out` changes.
    size_t i = *at, start = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && i - start < 9) ++i;
    if (i == start) return false;
    *out = std::stoi(s.substr(start, i - start));
    *at = i;
    return true;
}
bool SkipLetters(const std::string& s, size_t* at) {
    while (*at < s.size() && std::isalpha(static_cast<unsigned char>(s[*at]))) ++*at;
    return true;
}
}  // namespace

bool AnalyticsSummary::ParseStep(const std::string& name, int* stage, int* step) {
    size_t at = 0;
    bool ab = name.rfind("AB:", 0) == 0;
    if (ab) at = 3;
    const std::string head = "StepTime:Stage";
    // compare throws when its start lies past the end; `at` is 3 only once "AB:" has matched, so
    // it never exceeds the length.
    if (name.compare(at, head.size(), head) != 0) return false;
    at += head.size();
    if (ab) SkipLetters(name, &at);
    if (!Number(name, &at, stage)) return false;
    if (name.compare(at, 5, ":Step") != 0) return false;
    at += 5;
    // The name must be used up: "StepTime:Stage001:Step02x" is no step, though `stage` and `step`
    // have been written by then.
    return Number(name, &at, step) && at == name.size();
}

bool AnalyticsSummary::ParseRetention(const std::string& name, int* day) {
    size_t at = 0;
    bool ab = name.rfind("AB:", 0) == 0;
    if (ab) at = 3;
    const std::string head = "Retention:Day";
    if (name.compare(at, head.size(), head) != 0) return false;
    at += head.size();
    if (ab) {
        // The variant's name, then two digits: the last two characters are the day.
        if (name.size() < at + 2) return false;
        // In "AB:Retention:DayB03" the length is 19, so `at` becomes 17 and "03" reads as 3,
        // whatever characters the variant's name has.
        at = name.size() - 2;
    }
    return Number(name, &at, day) && at == name.size();
}

void AnalyticsSummary::AddLine(const std::string& line) {
    if (line.empty()) return;
    if (line.size() > kMaxLine) {
        ++unreadable;
        return;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which has to be
    // tested before FromJson sees it.
    auto json = nlohmann::json::parse(line, nullptr, false);
    auto e = json.is_discarded() ? std::nullopt : engine::AnalyticsEvent::FromJson(json, nullptr);
    if (!e) {
        ++unreadable;  // a line cut short by a full disk, or not ours
        return;
    }
    Add(*e);
}

void AnalyticsSummary::Add(const engine::AnalyticsEvent& e) {
    ++events;
    // A firstMs of 0 stands for no time seen yet; without that test the minimum would stay at 0.
    if (firstMs == 0 || e.timeMs < firstMs) firstMs = e.timeMs;
    lastMs = std::max(lastMs, e.timeMs);
    playTime = std::max(playTime, e.playTime);
    auto key = std::make_pair(e.kind, e.name);
    // Once kMaxNames pairs are known, a new one counts under kOtherNames of its kind, while known
    // ones go on counting. The counts still add up to `events`, and the map grows by at most one
    // such entry per kind.
    if (byName.size() >= kMaxNames && !byName.count(key)) key = {e.kind, kOtherNames};
    ++byName[key];
    if (e.kind != "design") return;
    int stage = 0, step = 0, day = 0;
    if (ParseStep(e.name, &stage, &step) && steps.size() < kMaxSteps)
        steps.push_back({stage, step, e.value.value_or(0), e.timeMs});
    else if (ParseRetention(e.name, &day) && retention.size() < kMaxRetention)
        retention.push_back({day, e.timeMs});
}

bool AnalyticsSummary::AddFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    std::string line;
    while (std::getline(in, line)) AddLine(line);
    // getline also stops with a failure flag at the normal end of a file; badbit is what tells a
    // read error apart.
    if (in.bad()) {
        *error = "cannot read " + path;
        return false;
    }
    return true;
}

std::string AnalyticsSummary::Text() const {
    std::string out;
    char buf[512];
    std::snprintf(buf, sizeof buf, "events      %lld (%lld unreadable lines)\n",
                  static_cast<long long>(events), static_cast<long long>(unreadable));
    out += buf;
    if (events > 0) {
        out += "first       " + Date(firstMs) + "\n";
        out += "last        " + Date(lastMs) + "\n";
    }
    std::snprintf(buf, sizeof buf, "play time   %s (%.0f s)\n", Clock(playTime).c_str(), playTime);
    out += buf;

    out += "\nretention days\n  day  date\n";
    if (retention.empty()) out += "  (none)\n";
    for (const Retention& r : retention) {
        std::snprintf(buf, sizeof buf, "  %3d  %s\n", r.day, Date(r.timeMs).c_str());
        out += buf;
    }

    out += "\nstage steps\n  stage  step  minutes  ended\n";
    if (steps.empty()) out += "  (none)\n";
    for (const Step& s : steps) {
        std::snprintf(buf, sizeof buf, "  %5d  %4d  %7.2f  %s\n", s.stage, s.step, s.seconds / 60.0,
                      Date(s.timeMs).c_str());
        out += buf;
    }

    out += "\nevents by name\n  count  kind         name\n";
    std::vector<std::pair<std::pair<std::string, std::string>, int64_t>> rows(byName.begin(), byName.end());
    // The map delivers its rows by kind and then name, and a stable sort keeps that order among
    // equal counts.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [key, count] : rows) {
        std::snprintf(buf, sizeof buf, "  %5lld  %-11s  %s\n", static_cast<long long>(count),
                      key.first.c_str(), key.second.c_str());
        out += buf;
    }
    return out;
}

}  // namespace sakanova::cli
