#pragma once
// The save cipher: AES-256-CBC with PKCS#7 padding and a vector of 16 zero bytes, so the
// same text with the same key always gives the same stored value, and the stored value is
// Base64. Equivalent to `openssl enc -aes-256-cbc -K <key hex> -iv 0…0 -base64 -A`.
#include <optional>
#include <string>

namespace sakanova::engine {

class AES256Cipher {
  public:
    static constexpr size_t kKeySize = 32;

    // Encrypts the UTF-8 text and returns it Base64-encoded. None when the key is not 32 bytes.
    static std::optional<std::string> AES_encrypt(const std::string& Input, const std::string& key,
                                                  std::string* error = nullptr);
    // Base64-decodes, decrypts and strips the padding. None, with the reason, when any step fails.
    static std::optional<std::string> AES_decrypt(const std::string& Input, const std::string& key,
                                                  std::string* error = nullptr);

    // The raw cipher without Base64.
    static std::optional<std::string> Encrypt(const std::string& plain, const std::string& key,
                                              std::string* error);
    static std::optional<std::string> Decrypt(const std::string& cipher, const std::string& key,
                                              std::string* error);
};

}  // namespace sakanova::engine
