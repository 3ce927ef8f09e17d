#pragma once
// The stored form of a save record: Base64 of AES-256-CBC of the record's UTF-8 JSON. Every
// step of reading it back reports why it failed, so a damaged value can be named in the log
// and kept aside instead of being taken for a new player. A value larger or nested deeper
// than any record can be is refused before it is parsed: the parser must never be the thing
// a hostile save brings down.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace sakanova {

class UserData;
class StageData;

class SaveCodec {
  public:
    // The longest stored text read at all. A record at the list limits of the accessors is far
    // below this; anything above is damage or an attack.
    static constexpr size_t kMaxStoredBytes = 8u << 20;
    // Records are an object of values and lists, a date-time object at most one level down.
    static constexpr int kMaxJsonDepth = 8;

    // Which step of the reading refused a value.
    enum class Failure { None, TooLarge, Encoding, Cipher, TooDeep, NotJson, Shape };

    // The stored text of a record's JSON; none only when the key is unusable.
    static std::optional<std::string> Encode(const nlohmann::ordered_json& json, const std::string& key,
                                             std::string* error = nullptr);
    // Base64 → decrypt → JSON text.
    static std::optional<std::string> DecodeText(const std::string& stored, const std::string& key,
                                                 std::string* error, Failure* failure = nullptr);
    // Base64 → decrypt → JSON (any JSON value within the depth limit; the shape is not checked).
    static std::optional<nlohmann::ordered_json> DecodeJson(const std::string& stored, const std::string& key,
                                                            std::string* error, Failure* failure = nullptr);
    // Base64 → decrypt → JSON → record. On failure the record is left as it was. Without
    // `damaged` a field of the wrong shape refuses the record; with it, that field keeps its
    // default and is named in `damaged` (empty when the record was whole).
    static bool Decode(const std::string& stored, const std::string& key, UserData& record,
                       std::string* error, std::string* damaged = nullptr, Failure* failure = nullptr);
    static bool Decode(const std::string& stored, const std::string& key, StageData& record,
                       std::string* error, std::string* damaged = nullptr, Failure* failure = nullptr);

    // Nesting depth of JSON text up to `limit` + 1, counted without parsing (brackets inside
    // strings do not count).
    static int JsonDepth(const std::string& text, int limit);
    // A failure that a different save key would explain: the value is whole Base64 but does
    // not decrypt to JSON.
    static bool IsKeyFailure(Failure f) { return f == Failure::Cipher || f == Failure::NotJson; }
};

}  // namespace sakanova
