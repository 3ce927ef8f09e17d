#pragma once
// What belongs to the player as a whole: money, settings, the A/B variant, the stages
// unlocked, the retention counters and the boost. Stored under "GameData".
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/Enums.h"
#include "game/save/DateTimeData.h"

namespace sakanova {

class UserData {
  public:
    bool Review = false;
    Mode ABTest = Mode::Default;
    int CurrentStageNo = 0;  // made 1 on load
    int Money = 200;
    // Seconds, counted in double: a float stops adding a frame after some days of play.
    double PlayTime = 0;
    double PrevRetentionPlayTime = 0;
    int Record = 0;
    int Day = 0;
    int LastPlayYear = 2000;
    int LastPlayMonth = 1;
    int LastPlayDay = 1;
    bool Sound = true;
    bool Haptic = true;
    bool Travel = false;
    bool FirstBoost = true;
    bool Boost = false;
    DateTimeData BoostStartTime;
    std::vector<int> OpenStageList;  // always holds 1 after load

    // The stored key order; the stored text follows it exactly.
    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("Review", self.Review);
        v("ABTest", self.ABTest);
        v("CurrentStageNo", self.CurrentStageNo);
        v("Money", self.Money);
        v("PlayTime", self.PlayTime);
        v("PrevRetentionPlayTime", self.PrevRetentionPlayTime);
        v("Record", self.Record);
        v("Day", self.Day);
        v("LastPlayYear", self.LastPlayYear);
        v("LastPlayMonth", self.LastPlayMonth);
        v("LastPlayDay", self.LastPlayDay);
        v("Sound", self.Sound);
        v("Haptic", self.Haptic);
        v("Travel", self.Travel);
        v("FirstBoost", self.FirstBoost);
        v("Boost", self.Boost);
        v("BoostStartTime", self.BoostStartTime);
        v("OpenStageList", self.OpenStageList);
    }
    nlohmann::ordered_json ToJson() const;
    // Fills the fields present in `json`; on a field of the wrong shape nothing is changed
    // and `error` names the field.
    // With `damaged`, damaged fields keep their defaults and are named there (see RecordJson.h).
    bool FromJson(const nlohmann::ordered_json& json, std::string* error, std::string* damaged = nullptr);
};

}  // namespace sakanova
