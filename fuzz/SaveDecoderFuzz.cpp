// The save decoder on hostile input: Base64 → decrypt → JSON → record must refuse anything
// it cannot read with a reason, never crash, and a record it accepts must store and read
// back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/prefs/AES256Cipher.h"
#include "engine/prefs/Base64.h"
#include "game/save/SaveCodec.h"
#include "game/save/StageBuffetData.h"
#include "game/save/StageData.h"
#include "game/save/UserData.h"

namespace {

const std::string kKey = "SakanovaFuzzKey-0123456789abcdef";

template <class Record>
void DecodeAndRoundTrip(const std::string& stored) {
    Record record;
    std::string why;
    if (!sakanova::SaveCodec::Decode(stored, kKey, record, &why)) {
        if (why.empty()) std::abort();  // a refusal always says why
        return;
    }
    auto again = sakanova::SaveCodec::Encode(record.ToJson(), kKey);
    if (!again) std::abort();
    Record back;
    if (!sakanova::SaveCodec::Decode(*again, kKey, back, &why)) std::abort();
    if (back.ToJson() != record.ToJson()) std::abort();
}

// The game's own reading: damaged fields keep their defaults, and what it takes stores and
// reads back whole.
template <class Record>
void DecodeTolerantAndRoundTrip(const std::string& stored) {
    Record record;
    std::string why, damaged;
    if (!sakanova::SaveCodec::Decode(stored, kKey, record, &why, &damaged)) {
        if (why.empty()) std::abort();
        return;
    }
    auto again = sakanova::SaveCodec::Encode(record.ToJson(), kKey);
    if (!again) std::abort();
    Record back;
    damaged.clear();
    if (!sakanova::SaveCodec::Decode(*again, kKey, back, &why, &damaged) || !damaged.empty()) std::abort();
    if (back.ToJson() != record.ToJson()) std::abort();
}

}  // namespace

// The first byte picks what the rest is: 0 a stored value as it is, 1 the plain JSON of a
// record (encrypted first, so the JSON and record readers see every mutation), 2 raw
// cipher bytes (Base64-encoded first, so the padding check sees them). Its upper bits pick
// the record type.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t mode = data[0];
    std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string stored;
    switch (mode % 3) {
        case 0:
            stored = rest;
            break;
        case 1:
            stored = *sakanova::engine::AES256Cipher::AES_encrypt(rest, kKey);
            break;
        default:
            stored = sakanova::engine::Base64::Encode(rest);
            break;
    }
    switch ((mode / 3) % 3) {
        case 0:
            DecodeAndRoundTrip<sakanova::UserData>(stored);
            DecodeTolerantAndRoundTrip<sakanova::UserData>(stored);
            break;
        case 1:
            DecodeAndRoundTrip<sakanova::StageData>(stored);
            DecodeTolerantAndRoundTrip<sakanova::StageData>(stored);
            break;
        default:
            DecodeAndRoundTrip<sakanova::StageBuffetData>(stored);
            DecodeTolerantAndRoundTrip<sakanova::StageBuffetData>(stored);
            break;
    }
    return 0;
}
