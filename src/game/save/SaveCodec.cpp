/*
 * Turns a record's JSON into encrypted text and back. Decoding runs in a fixed order: size limit,
 * Base64, decryption, nesting limit, parsing, and last the record's own fields. Each step needs
 * the result of the one before, so the first failure ends the decode, and the Failure value tells
 * the caller which step it was.
 */
#include "game/save/SaveCodec.h"

#include "engine/prefs/AES256Cipher.h"
#include "engine/prefs/Base64.h"
#include "game/save/StageData.h"
#include "game/save/UserData.h"

namespace sakanova {

namespace {
void Set(SaveCodec::Failure* out, SaveCodec::Failure f) {
    if (out) *out = f;
}
}  // namespace

std::optional<std::string> SaveCodec::Encode(const nlohmann::ordered_json& json, const std::string& key,
                                             std::string* error) {
    // Strings in the records are never invalid UTF-8, but a dump must not throw whatever it holds.
    return engine::AES256Cipher::AES_encrypt(
        json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), key, error);
}

std::optional<std::string> SaveCodec::DecodeText(const std::string& stored, const std::string& key,
                                                 std::string* error, Failure* failure) {
    // Reset first, so a value left from an earlier call is not taken for this one's result.
    Set(failure, Failure::None);
    // Measured on the stored text before Base64 allocates anything for it; a value of exactly the
    // limit still passes.
    if (stored.size() > kMaxStoredBytes) {
        if (error)
            *error = "a value of " + std::to_string(stored.size()) + " bytes, larger than the " +
                     std::to_string(kMaxStoredBytes) + " a record can be";
        Set(failure, Failure::TooLarge);
        return std::nullopt;
    }
    auto bytes = engine::Base64::Decode(stored, error);
    if (!bytes) {
        Set(failure, Failure::Encoding);
        return std::nullopt;
    }
    auto text = engine::AES256Cipher::Decrypt(*bytes, key, error);
    // On failure the optional is already empty, so the shared return below serves both outcomes.
    if (!text) Set(failure, Failure::Cipher);
    return text;
}

// Counts open brackets in a single pass without recursion, so deep input costs no stack here.
// {"a":[1,"]"]} gives 2: the brace makes 1, the list 2, and the bracket inside the string is
// skipped. Whether brackets match in kind is left to the parser.
int SaveCodec::JsonDepth(const std::string& text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // Stops at limit + 1, which is all the caller's comparison needs, without scanning the
            // rest.
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::ordered_json> SaveCodec::DecodeJson(const std::string& stored, const std::string& key,
                                                            std::string* error, Failure* failure) {
    auto text = DecodeText(stored, key, error, failure);
    if (!text) return std::nullopt;
    if (JsonDepth(*text, kMaxJsonDepth) > kMaxJsonDepth) {
        if (error)
            *error = "JSON nested deeper than the " + std::to_string(kMaxJsonDepth) + " levels a record has";
        Set(failure, Failure::TooDeep);
        return std::nullopt;
    }
    // With exceptions off, a parse error comes back as a discarded value, which the next test
    // turns into NotJson.
    auto json = nlohmann::ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        if (error) *error = "not JSON (wrong key or damaged value)";
        Set(failure, Failure::NotJson);
        return std::nullopt;
    }
    return json;
}

namespace {
template <class Record>
bool DecodeInto(const std::string& stored, const std::string& key, Record& record, std::string* error,
                std::string* damaged, SaveCodec::Failure* failure) {
    // The record is not touched until the whole text has been decoded, so a failure up to here
    // leaves it as it was.
    auto json = SaveCodec::DecodeJson(stored, key, error, failure);
    if (!json) return false;
    std::string why;
    // `damaged` is passed on as it came, so the caller's choice to give a list or null reaches the
    // record's own read.
    if (!record.FromJson(*json, &why, damaged)) {
        if (error) *error = "JSON of the wrong shape: " + why;
        Set(failure, SaveCodec::Failure::Shape);
        return false;
    }
    return true;
}
}  // namespace

bool SaveCodec::Decode(const std::string& stored, const std::string& key, UserData& record,
                       std::string* error, std::string* damaged, Failure* failure) {
    return DecodeInto(stored, key, record, error, damaged, failure);
}

bool SaveCodec::Decode(const std::string& stored, const std::string& key, StageData& record,
                       std::string* error, std::string* damaged, Failure* failure) {
    return DecodeInto(stored, key, record, error, damaged, failure);
}

}  // namespace sakanova
