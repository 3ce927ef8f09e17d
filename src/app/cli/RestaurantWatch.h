#pragma once
// What `play` reports about a restaurant left to run by itself: customers served in each game
// hour, the longest time a chair's plate pile or the washer stayed full, and whether the
// counter's saved money pile grew by exactly the bundles the bills came to.
#include <cstdint>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

namespace sakanova::cli {

class RestaurantWatch {
  public:
    // Called once per frame while the restaurant is in play, with the game time in seconds.
    void Frame(double gameSeconds);
    nlohmann::json Report() const;
    // Every server of the restaurant is dismissed (they finish what they carry and leave).
    static void DismissServers();

  private:
    bool m_started = false;
    double m_start = 0;
    double m_now = 0;
    int64_t m_servedAtStart = 0;
    int64_t m_bundlesPaidAtStart = 0;
    int64_t m_savedPileAtStart = 0;
    std::vector<int64_t> m_servedByHour;
    std::map<uint64_t, double> m_fullSince;  // pile id → game time it became full
    double m_longestFull = 0;
};

}  // namespace sakanova::cli
