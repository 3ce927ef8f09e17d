/*
 * Chooses the save key: the environment's if set and valid, otherwise the build's. Resolve reports
 * an invalid override, while Get passes over it and falls back to the default.
 */
#include "engine/prefs/SaveCipherKey.h"

#include <cstdlib>

#include "engine/prefs/AES256Cipher.h"

#ifndef SAKANOVA_DEFAULT_SAVE_KEY
#error "SAKANOVA_DEFAULT_SAVE_KEY must be set by the build"
#endif

namespace sakanova::engine {

// sizeof counts the closing NUL, hence the + 1.
static_assert(sizeof(SAKANOVA_DEFAULT_SAVE_KEY) == AES256Cipher::kKeySize + 1,
              "SAKANOVA_DEFAULT_SAVE_KEY must be exactly 32 characters");

bool SaveCipherKey::IsValid(const std::string& key) {
    if (key.size() != AES256Cipher::kKeySize) return false;
    // Where char is signed, bytes above 0x7f are negative and fail the first test; where it is
    // unsigned, they fail the second.
    for (char c : key)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

std::string SaveCipherKey::Default() {
    return SAKANOVA_DEFAULT_SAVE_KEY;
}

std::optional<std::string> SaveCipherKey::Resolve(std::string* error) {
    const char* env = std::getenv(kEnvironmentVariable);
    // Set but empty counts as unset.
    if (!env || !*env) return Default();
    std::string key = env;
    if (!IsValid(key)) {
        if (error)
            *error = std::string(kEnvironmentVariable) + " must be exactly 32 ASCII characters (it has " +
                     std::to_string(key.size()) + " bytes)";
        return std::nullopt;
    }
    return key;
}

std::string SaveCipherKey::Get() {
    auto k = Resolve(nullptr);
    return k ? *k : Default();
}

}  // namespace sakanova::engine
