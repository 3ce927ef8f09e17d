/*
 * Converts bytes to Base64 text and back with OpenSSL's block functions. Encode sizes its output
 * first and fills it chunk by chunk; Decode checks the text itself before OpenSSL sees it, then
 * cuts off the bytes that stand for padding.
 */
#include "engine/prefs/Base64.h"

#include <openssl/evp.h>

#include <limits>

namespace sakanova::engine {

namespace {
bool IsAlphabet(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::string Base64::Encode(const std::string& bytes) {
    if (bytes.empty()) return {};
    // Rounds up to whole groups of 3: 5 bytes give 4 * (7 / 3) = 8 characters.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    // EVP_EncodeBlock works on int lengths; save records are far below that, so encode in
    // chunks only to stay correct for any input.
    size_t in = 0, o = 0;
    // A multiple of 3, so only the last chunk can end in '='; padding in the middle would break
    // the text.
    constexpr size_t kChunk = 3 * (1 << 20);
    while (in < bytes.size()) {
        size_t n = std::min(kChunk, bytes.size() - in);
        int w =
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[o]),
                            reinterpret_cast<const unsigned char*>(bytes.data() + in), static_cast<int>(n));
        o += static_cast<size_t>(w);
        in += n;
    }
    out.resize(o);
    return out;
}

std::optional<std::string> Base64::Decode(const std::string& text, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (text.empty()) return std::string();
    if (text.size() % 4 != 0) return fail("not Base64: length is not a multiple of 4");
    if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return fail("not Base64: value too long");
    size_t pad = 0;
    // The length is at least 4 here, so size() - 2 is in range. For "QQ=A" pad is 1, and the loop
    // below still meets the '=' and refuses it.
    if (text[text.size() - 1] == '=') ++pad;
    if (text[text.size() - 2] == '=') ++pad;
    for (size_t i = 0; i < text.size() - pad; ++i)
        if (!IsAlphabet(static_cast<unsigned char>(text[i])))
            return fail("not Base64: character outside the alphabet");
    std::string out(text.size() / 4 * 3, '\0');
    // For "QQ==" n is 3 and pad is 2, which leaves 1 byte.
    int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return fail("not Base64");
    // EVP_DecodeBlock counts the padding as decoded zero bytes; they are not part of the value.
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

}  // namespace sakanova::engine
