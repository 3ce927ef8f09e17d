#pragma once
// The key every save value is encrypted with. It is a setting, not a literal in the code:
// the build option SAKANOVA_DEFAULT_SAVE_KEY, overridden at run time by the environment
// variable SAKANOVA_SAVE_KEY. Saves can only be read back with the key they were written
// with. The key itself is never logged or printed.
#include <optional>
#include <string>

namespace sakanova::engine {

class SaveCipherKey {
  public:
    static constexpr const char* kEnvironmentVariable = "SAKANOVA_SAVE_KEY";

    // The key in force, or none with a one-line reason (that never quotes the key) when
    // SAKANOVA_SAVE_KEY is set but is not exactly 32 ASCII characters.
    static std::optional<std::string> Resolve(std::string* error);
    // The key in force; the build's default when the override is unusable.
    static std::string Get();
    static std::string Default();
    // Exactly 32 printable ASCII characters, so its UTF-8 bytes are the 32 bytes of the key.
    static bool IsValid(const std::string& key);
};

}  // namespace sakanova::engine
