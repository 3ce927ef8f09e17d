#pragma once
// The stored form of a save record: Base64 of AES-256-CBC of the record's UTF-8 JSON. Every
// step of reading it back reports why it failed, so a damaged value can be named in the log
// and kept aside instead of being taken for a new player.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace sakanova {

class UserData;
class StageData;

class SaveCodec {
  public:
    // The stored text of a record's JSON; none only when the key is unusable.
    static std::optional<std::string> Encode(const nlohmann::ordered_json& json, const std::string& key,
                                             std::string* error = nullptr);
    // Base64 → decrypt → JSON text.
    static std::optional<std::string> DecodeText(const std::string& stored, const std::string& key,
                                                 std::string* error);
    // Base64 → decrypt → JSON (any JSON value; the shape is not checked).
    static std::optional<nlohmann::ordered_json> DecodeJson(const std::string& stored, const std::string& key,
                                                            std::string* error);
    // Base64 → decrypt → JSON → record. On failure the record is left as it was.
    static bool Decode(const std::string& stored, const std::string& key, UserData& record,
                       std::string* error);
    static bool Decode(const std::string& stored, const std::string& key, StageData& record,
                       std::string* error);
};

}  // namespace sakanova
