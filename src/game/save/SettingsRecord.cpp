/*
 * Keeps the settings as one encrypted JSON object, decoded afresh from the store on every call.
 * Both entry points share one decoder, which tells a missing value (an empty object) from an
 * unreadable one (none, with the reason). Reading answers the latter with an empty object and
 * writes nothing; setting starts a new object and stores it.
 */
#include "game/save/SettingsRecord.h"

#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SaveCipherKey.h"
#include "game/save/SaveCodec.h"

namespace sakanova {

namespace {
// The stored object, or none with the reason when there is a value that is not one.
std::optional<nlohmann::ordered_json> Decode(const engine::PrefsStore& prefs, std::string* why) {
    auto raw = prefs.Get(SettingsRecord::kKey);
    // A missing or empty value is no failure: nothing is logged or kept aside for it.
    if (!raw || raw->empty()) return nlohmann::ordered_json::object();
    auto json = SaveCodec::DecodeJson(*raw, engine::SaveCipherKey::Get(), why);
    // DecodeJson accepts any JSON value, and a list such as [1,2] would make the lookup by name in
    // Set throw.
    if (json && !json->is_object()) {
        *why = "not an object";
        return std::nullopt;
    }
    return json;
}
}  // namespace

nlohmann::ordered_json SettingsRecord::Read(const engine::PrefsStore& prefs) {
    std::string why;
    auto json = Decode(prefs, &why);
    if (!json) {
        engine::Log::Write(std::string("Settings : cannot be read (") + why + "), the defaults apply");
        return nlohmann::ordered_json::object();
    }
    return *json;
}

bool SettingsRecord::Set(engine::PrefsStore& prefs, const std::string& name,
                         const nlohmann::ordered_json& value) {
    std::string why;
    auto json = Decode(prefs, &why);
    std::vector<std::pair<std::string, std::string>> writes;
    if (!json) {
        // The unreadable value goes aside first, in the same transaction as its replacement.
        const std::string aside = std::string(kKey) + ".bad";
        if (!prefs.HasKey(aside)) {
            writes.emplace_back(aside, prefs.GetString(kKey));
            engine::Log::Write("Save value kept aside : " + std::string(kKey) + " as " + aside);
        }
        json = nlohmann::ordered_json::object();
    }
    (*json)[name] = value;
    // The whole object is encoded again, so settings stored earlier under other names survive.
    auto stored = SaveCodec::Encode(*json, engine::SaveCipherKey::Get(), &why);
    if (!stored) {
        engine::Log::Write("Settings : cannot be stored: " + why);
        return false;
    }
    writes.emplace_back(kKey, *stored);
    if (!prefs.SetMany(writes)) {
        engine::Log::Write("Settings : cannot be stored: " + prefs.LastError());
        return false;
    }
    return true;
}

}  // namespace sakanova
