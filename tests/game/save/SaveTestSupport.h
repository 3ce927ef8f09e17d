#pragma once
// A game in memory with its save store at hand: put encrypted records into the store, read
// back what was stored, run the save's load step on its own.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SaveCipherKey.h"
#include "game/core/GameManager.h"
#include "game/save/SaveCodec.h"
#include "game/save/UserDataManager.h"
#include "support/GameHarness.h"

namespace sakanova::test {

class SaveFixture {
  public:
    using Json = nlohmann::ordered_json;

    engine::MemoryPrefsStore& prefs() { return static_cast<engine::MemoryPrefsStore&>(h.engine().prefs()); }
    UserDataManager& save() { return *UserDataManager::instance(); }
    GameManager& game() { return *GameManager::instance(); }

    void PutJson(const std::string& key, const std::string& json) {
        prefs().SetString(key, *SaveCodec::Encode(Json::parse(json), engine::SaveCipherKey::Get()));
    }
    // The stored record as JSON; none when the key is absent or does not decode.
    std::optional<Json> Stored(const std::string& key) {
        auto raw = prefs().Get(key);
        if (!raw) return std::nullopt;
        std::string error;
        return SaveCodec::DecodeJson(*raw, engine::SaveCipherKey::Get(), &error);
    }
    // Runs the save's start-up step; true when it called back.
    bool Load() {
        bool done = false;
        save().Load([&] { done = true; });
        return done;
    }
    void SetRunTime(double seconds) { h.engine().time().realtimeSinceStartup = seconds; }

    GameHarness h;
};

}  // namespace sakanova::test
