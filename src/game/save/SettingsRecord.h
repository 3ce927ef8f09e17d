#pragma once
// The player's view settings that are no part of the game's own records (the camera's zoom):
// one small JSON object stored encrypted like the records, under "Settings". A stored value
// that cannot be read is logged and kept under "Settings.bad" before anything replaces it.
#include <nlohmann/json.hpp>
#include <string>

namespace sakanova::engine {
class PrefsStore;
}

namespace sakanova {

class SettingsRecord {
  public:
    static constexpr const char* kKey = "Settings";

    // The stored settings, or an empty object when there are none or they cannot be read.
    static nlohmann::ordered_json Read(const engine::PrefsStore& prefs);
    // Sets one value and stores the object; false (logged) when the store refuses.
    static bool Set(engine::PrefsStore& prefs, const std::string& name, const nlohmann::ordered_json& value);
};

}  // namespace sakanova
