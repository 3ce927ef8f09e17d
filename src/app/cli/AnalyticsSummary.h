#pragma once
// The figures of an analytics file, gathered one line at a time: nothing of the file is held
// but the counts, and at most kMaxNames distinct names are told apart.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/services/AnalyticsEvent.h"

namespace sakanova::cli {

class AnalyticsSummary {
  public:
    static constexpr size_t kMaxNames = 2000;
    static constexpr size_t kMaxLine = 64 * 1024;
    static constexpr const char* kOtherNames = "(other names)";

    struct Step {
        int stage = 0;
        int step = 0;
        double seconds = 0;
        int64_t timeMs = 0;
    };
    struct Retention {
        int day = 0;
        int64_t timeMs = 0;
    };

    // One line of the file; a line that is not an event is counted as unreadable.
    void AddLine(const std::string& line);
    void Add(const engine::AnalyticsEvent& e);
    // Reads a whole file; false when it cannot be opened (a missing file is not an error).
    bool AddFile(const std::string& path, std::string* error);

    // The table a designer reads.
    std::string Text() const;

    int64_t events = 0;
    int64_t unreadable = 0;
    int64_t firstMs = 0, lastMs = 0;
    double playTime = 0;  // the most seconds played any event carried
    std::map<std::pair<std::string, std::string>, int64_t> byName;  // (kind, name) -> count
    std::vector<Retention> retention;
    std::vector<Step> steps;  // in the order the steps ended

    // "StepTime:Stage001:Step02" or "AB:StepTime:StageA001:Step02" -> (1, 2).
    static bool ParseStep(const std::string& name, int* stage, int* step);
    // "Retention:Day03" or "AB:Retention:DayB03" -> 3.
    static bool ParseRetention(const std::string& name, int* day);
};

}  // namespace sakanova::cli
