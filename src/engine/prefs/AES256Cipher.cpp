/*
 * Encrypts and decrypts save values through OpenSSL's EVP interface. Both directions share Run and
 * differ there by a flag; the AES_ pair adds Base64 after encrypting and removes it before
 * decrypting. A failure comes back as an empty optional, with the reason in error if the caller
 * passed one.
 */
#include "engine/prefs/AES256Cipher.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "engine/prefs/Base64.h"

namespace sakanova::engine {

namespace {
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
constexpr unsigned char kZeroIv[16] = {};

std::optional<std::string> Run(bool encrypt, const std::string& in, const std::string& key,
                               std::string* error) {
    auto fail = [&](const char* why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (key.size() != AES256Cipher::kKeySize) return fail("the save key is not 32 bytes");
    // EVP takes int lengths; the margin of 32 leaves room for the padding in the output length.
    if (in.size() > static_cast<size_t>(std::numeric_limits<int>::max() - 32)) return fail("value too long");
    // Padding gives even an empty text one 16-byte block, so empty cipher text cannot be a stored
    // value.
    if (!encrypt && (in.empty() || in.size() % 16 != 0))
        return fail("cipher text is not whole 16-byte blocks");
    CtxPtr ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return fail("out of memory");
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, kZeroIv, encrypt ? 1 : 0) != 1)
        return fail("cipher set-up failed");
    // Encrypting adds 1 to 16 padding bytes: 5 bytes become 16, and 16 become 32.
    std::string out(in.size() + 16, '\0');
    int n1 = 0, n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return fail(encrypt ? "encryption failed" : "decryption failed");
    // The last block comes out here, after the n1 bytes already written, so the true length is n1
    // + n2. When decrypting, this is also where the padding is checked.
    if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1)
        return fail(encrypt ? "encryption failed" : "bad padding (wrong key or damaged value)");
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}
}  // namespace

std::optional<std::string> AES256Cipher::Encrypt(const std::string& plain, const std::string& key,
                                                 std::string* error) {
    return Run(true, plain, key, error);
}

std::optional<std::string> AES256Cipher::Decrypt(const std::string& cipher, const std::string& key,
                                                 std::string* error) {
    return Run(false, cipher, key, error);
}

std::optional<std::string> AES256Cipher::AES_encrypt(const std::string& Input, const std::string& key,
                                                     std::string* error) {
    auto c = Encrypt(Input, key, error);
    if (!c) return std::nullopt;
    return Base64::Encode(*c);
}

std::optional<std::string> AES256Cipher::AES_decrypt(const std::string& Input, const std::string& key,
                                                     std::string* error) {
    // An empty Input passes Decode as an empty string and is then refused by Decrypt.
    auto bytes = Base64::Decode(Input, error);
    if (!bytes) return std::nullopt;
    return Decrypt(*bytes, key, error);
}

}  // namespace sakanova::engine
