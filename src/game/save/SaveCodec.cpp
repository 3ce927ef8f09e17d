#include "game/save/SaveCodec.h"

#include "engine/prefs/AES256Cipher.h"
#include "game/save/StageData.h"
#include "game/save/UserData.h"

namespace sakanova {

std::optional<std::string> SaveCodec::Encode(const nlohmann::ordered_json& json, const std::string& key,
                                             std::string* error) {
    // Strings in the records are never invalid UTF-8, but a dump must not throw whatever it holds.
    return engine::AES256Cipher::AES_encrypt(
        json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), key, error);
}

std::optional<std::string> SaveCodec::DecodeText(const std::string& stored, const std::string& key,
                                                 std::string* error) {
    return engine::AES256Cipher::AES_decrypt(stored, key, error);
}

std::optional<nlohmann::ordered_json> SaveCodec::DecodeJson(const std::string& stored, const std::string& key,
                                                            std::string* error) {
    auto text = DecodeText(stored, key, error);
    if (!text) return std::nullopt;
    auto json = nlohmann::ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        if (error) *error = "not JSON (wrong key or damaged value)";
        return std::nullopt;
    }
    return json;
}

namespace {
template <class Record>
bool DecodeInto(const std::string& stored, const std::string& key, Record& record, std::string* error) {
    auto json = SaveCodec::DecodeJson(stored, key, error);
    if (!json) return false;
    std::string why;
    if (!record.FromJson(*json, &why)) {
        if (error) *error = "JSON of the wrong shape: " + why;
        return false;
    }
    return true;
}
}  // namespace

bool SaveCodec::Decode(const std::string& stored, const std::string& key, UserData& record,
                       std::string* error) {
    return DecodeInto(stored, key, record, error);
}

bool SaveCodec::Decode(const std::string& stored, const std::string& key, StageData& record,
                       std::string* error) {
    return DecodeInto(stored, key, record, error);
}

}  // namespace sakanova
