#pragma once
// Standard padded Base64 (RFC 4648 alphabet), the text form every save value is stored in.
#include <optional>
#include <string>

namespace sakanova::engine {

class Base64 {
  public:
    static std::string Encode(const std::string& bytes);
    // Strict: the length must be a multiple of four, only alphabet characters, and at most
    // two '=' at the very end. Anything else is refused with a reason, never guessed at.
    static std::optional<std::string> Decode(const std::string& text, std::string* error);
};

}  // namespace sakanova::engine
