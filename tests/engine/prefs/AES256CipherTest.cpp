#include "engine/prefs/AES256Cipher.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/prefs/Base64.h"
#include "engine/prefs/SaveCipherKey.h"

namespace sakanova::engine {
namespace {

const std::string kKey = "0123456789abcdef0123456789ABCDEF";

std::string Hex(const std::string& bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

// What the openssl command line makes of `plain`: the reference the stored format must match.
std::string OpensslEncrypt(const std::string& plain, const std::string& key) {
    char path[] = "/tmp/sakanova-cipher-XXXXXX";
    int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    close(fd);
    std::ofstream(path, std::ios::binary) << plain;
    std::string cmd = "openssl enc -aes-256-cbc -K " + Hex(key) +
                      " -iv 00000000000000000000000000000000 -base64 -A -in " + path + " 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        EXPECT_EQ(pclose(p), 0) << out;
    }
    std::remove(path);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

TEST(Base64, EncodesAndDecodesEveryPaddingLength) {
    struct Case {
        std::string plain, text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {std::string("\0\xff\x10", 3), "AP8Q"},
        {std::string(5, '\0'), "AAAAAAA="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(c.plain), c.text);
        std::string error;
        auto back = Base64::Decode(c.text, &error);
        ASSERT_TRUE(back) << c.text << ": " << error;
        // Trailing zero bytes must survive: the padding is not part of the value.
        EXPECT_EQ(*back, c.plain) << c.text;
    }
}

TEST(Base64, RefusesWhatIsNotBase64) {
    for (const char* text :
         {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zm=v", "Zm9v\n", " Zm9v", "====", "Zg==Zg=="}) {
        std::string error;
        EXPECT_FALSE(Base64::Decode(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(AES256Cipher, StoredTextEqualsTheOpensslCommandLine) {
    // Block boundaries (15, 16, 17 bytes), an empty text, UTF-8 and a real record's shape.
    const std::string cases[] = {
        "",
        "123456789012345",
        "1234567890123456",
        "12345678901234567",
        "{\"Name\":\"\xEC\x8A\xA4\xEC\x8B\x9C\"}",
        "{\"Review\":false,\"ABTest\":0,\"CurrentStageNo\":1,\"Money\":200,\"OpenStageList\":[1]}",
    };
    for (const auto& plain : cases) {
        auto mine = AES256Cipher::AES_encrypt(plain, kKey);
        ASSERT_TRUE(mine);
        EXPECT_EQ(*mine, OpensslEncrypt(plain, kKey)) << plain;
        std::string error;
        auto back = AES256Cipher::AES_decrypt(*mine, kKey, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, plain);
        // The vector is fixed, so the same text always gives the same stored value.
        EXPECT_EQ(*AES256Cipher::AES_encrypt(plain, kKey), *mine);
    }
}

TEST(AES256Cipher, DamagedValuesAreRefusedWithAReason) {
    auto good = *AES256Cipher::AES_encrypt("{\"Money\":200}", kKey);
    std::string flippedLast = good;
    // Changing the last block's bytes breaks the padding check.
    auto raw = *Base64::Decode(good, nullptr);
    raw.back() ^= 0x5a;
    flippedLast = Base64::Encode(raw);
    struct Case {
        std::string value, key;
    } cases[] = {
        {"not base64!", kKey}, {Base64::Encode("short"), kKey},             // not whole blocks
        {flippedLast, kKey},   {good, "ffffffffffffffffffffffffffffffff"},  // wrong key
        {good, "too short"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto out = AES256Cipher::AES_decrypt(c.value, c.key, &error);
        // A wrong key can by chance give valid padding; then the text is garbage, never the record.
        if (out) {
            EXPECT_NE(*out, "{\"Money\":200}");
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    EXPECT_FALSE(AES256Cipher::AES_encrypt("x", "too short"));
}

TEST(SaveCipherKey, EnvironmentOverridesTheBuiltInKeyAndABadOneIsRefused) {
    const char* name = SaveCipherKey::kEnvironmentVariable;
    unsetenv(name);
    std::string error;
    EXPECT_EQ(*SaveCipherKey::Resolve(&error), SaveCipherKey::Default());
    EXPECT_TRUE(SaveCipherKey::IsValid(SaveCipherKey::Default()));

    setenv(name, kKey.c_str(), 1);
    EXPECT_EQ(*SaveCipherKey::Resolve(&error), kKey);

    for (const char* bad :
         {"short", "0123456789abcdef0123456789ABCDEFX", "0123456789abcdef0123456789ABCDE\x01"}) {
        setenv(name, bad, 1);
        error.clear();
        EXPECT_FALSE(SaveCipherKey::Resolve(&error)) << bad;
        EXPECT_NE(error.find(name), std::string::npos);
        // The message never carries the key itself.
        EXPECT_EQ(error.find(bad), std::string::npos);
        EXPECT_EQ(SaveCipherKey::Get(), SaveCipherKey::Default());
    }
    unsetenv(name);
}

}  // namespace
}  // namespace sakanova::engine
