/*
 * Builds events for the typed calls and passes them to the virtual Send, leaving the time at 0 for
 * Send to fill in. The in-memory Send stamps the event, writes a short text into the list for its
 * kind and then stores the event itself. Its lists are all bounded by Keep.
 */
#include "engine/services/AnalyticsService.h"

#include "engine/time/WallClock.h"

namespace sakanova::engine {

namespace {
// Drops the oldest half when the list is full, so the costly shift of elements is rare: at 4096
// entries 2048 go, and the new one makes 2049.
template <class T>
void Keep(std::vector<T>& list, T item) {
    if (list.size() >= MemoryAnalyticsService::kKept)
        list.erase(list.begin(), list.begin() + MemoryAnalyticsService::kKept / 2);
    list.push_back(std::move(item));
}
}  // namespace

int64_t AnalyticsService::Stamp() const {
    // Without a clock the stamp is 0, the same value that marks an event as not yet stamped.
    return m_clock ? m_clock->NowLocalMs() : 0;
}

void AnalyticsService::DesignEvent(const std::string& name, double playTime) {
    AnalyticsEvent e{"design", name, std::nullopt, {}, 0, playTime};
    Send(std::move(e));
}

// The value needs all three arguments; a call with one number picks the other overload, where it
// means play time.
void AnalyticsService::DesignEvent(const std::string& name, double value, double playTime) {
    AnalyticsEvent e{"design", name, value, {}, 0, playTime};
    Send(std::move(e));
}

void AnalyticsService::ProgressionEvent(const std::string& status, const std::string& p1,
                                        const std::string& p2, double playTime) {
    AnalyticsEvent e{"progression", status, std::nullopt, {{"p1", p1}, {"p2", p2}}, 0, playTime};
    Send(std::move(e));
}

void AnalyticsService::AdEvent(const std::string& action, const std::string& network,
                               const std::string& placement, double playTime) {
    AnalyticsEvent e{"ad", action,  std::nullopt, {{"network", network}, {"placement", placement}},
                     0,    playTime};
    Send(std::move(e));
}

void AnalyticsService::CustomEvent(const std::string& name, const std::map<std::string, std::string>& data,
                                   double playTime) {
    AnalyticsEvent e{"custom", name, std::nullopt, {data.begin(), data.end()}, 0, playTime};
    Send(std::move(e));
}

void MemoryAnalyticsService::Send(AnalyticsEvent e) {
    if (e.timeMs == 0) e.timeMs = Stamp();
    if (e.kind == "design") {
        // The value is narrowed to float and printed with six decimals, so 1.5 gives
        // "name=1.500000".
        Keep(designEvents, e.value ? e.name + "=" + std::to_string(static_cast<float>(*e.value)) : e.name);
    } else if (e.kind == "progression") {
        std::string s = e.name;
        for (const auto& f : e.fields) s += ":" + f.second;
        Keep(progressionEvents, s);
    } else if (e.kind == "custom") {
        std::string s = e.name;
        for (const auto& [k, v] : e.fields) s += ";" + k + "=" + v;
        Keep(customEvents, s);
    } else if (e.kind == "ad") {
        std::string s = e.name;
        for (const auto& f : e.fields) s += ":" + f.second;
        Keep(adEvents, s);
    }
    // Comes last because it moves the event away, and the texts above still read from it. An event
    // of another kind is kept only here.
    Keep(events, std::move(e));
}

}  // namespace sakanova::engine
