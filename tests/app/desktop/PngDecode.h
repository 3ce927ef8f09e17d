/*
 * Turns a PNG file into a flat array of RGB bytes. ReadPngFile loads the file and passes it to
 * DecodePng, which walks the chunks, gathers the compressed data, inflates it in one go and drops
 * the filter byte of each row. On failure both return nullopt and write the reason to `why`, which
 * must point to a string; on success they leave it alone.
 */
#pragma once
// Reads back the PNG files the desktop writes (8-bit RGB, unfiltered rows), checking every
// chunk checksum on the way, so tests can look at the pixels of a screenshot.
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace sakanova::test {

struct RgbImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // rows top to bottom
    // No bounds check: x and y must lie inside the picture. With a width of 3, At(1, 2) starts at
    // byte (2 * 3 + 1) * 3 = 21.
    const uint8_t* At(int x, int y) const { return rgb.data() + (static_cast<size_t>(y) * width + x) * 3; }
};

inline std::optional<RgbImage> DecodePng(const std::vector<uint8_t>& png, std::string* why) {
    auto u32 = [&](size_t at) {
        return (uint32_t(png[at]) << 24) | (uint32_t(png[at + 1]) << 16) | (uint32_t(png[at + 2]) << 8) |
               uint32_t(png[at + 3]);
    };
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin())) {
        *why = "no PNG signature";
        return std::nullopt;
    }
    RgbImage img;
    std::vector<uint8_t> packed;
    bool ended = false;
    // The 12 bytes are the length, type and checksum, four each, that even an empty chunk has.
    for (size_t at = 8; at + 12 <= png.size() && !ended;) {
        uint32_t len = u32(at);
        // A chunk that runs past the end leaves `ended` false, so it is reported below as a
        // missing IEND.
        if (at + 12 + len > png.size()) break;
        std::string type(png.begin() + at + 4, png.begin() + at + 8);
        // The checksum covers the type and the data but not the length field.
        uint32_t crc = static_cast<uint32_t>(crc32(0L, png.data() + at + 4, 4 + len));
        if (crc != u32(at + 8 + len)) {
            *why = "bad checksum on chunk " + type;
            return std::nullopt;
        }
        const uint8_t* data = png.data() + at + 8;
        if (type == "IHDR") {
            img.width = static_cast<int>(u32(at + 8));
            img.height = static_cast<int>(u32(at + 12));
            if (len != 13 || data[8] != 8 || data[9] != 2 || data[12] != 0) {
                *why = "not an 8-bit RGB image without interlace";
                return std::nullopt;
            }
        } else if (type == "IDAT") {
            // The image data may be split over several IDAT chunks that form one zlib stream, so
            // they are joined before inflating.
            packed.insert(packed.end(), data, data + len);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + len;
    }
    if (!ended || img.width <= 0 || img.height <= 0) {
        *why = "missing IHDR or IEND";
        return std::nullopt;
    }
    const size_t stride = static_cast<size_t>(img.width) * 3;
    uLongf rawSize = static_cast<uLongf>((stride + 1) * img.height);
    std::vector<uint8_t> raw(rawSize);
    // A stream that is too short still inflates with Z_OK, so the size has to be compared as well.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        *why = "image data does not inflate to the image size";
        return std::nullopt;
    }
    img.rgb.reserve(stride * img.height);
    for (int y = 0; y < img.height; ++y) {
        const uint8_t* row = raw.data() + y * (stride + 1);
        if (row[0] != 0) {
            *why = "row filter " + std::to_string(row[0]) + " is not read here";
            return std::nullopt;
        }
        img.rgb.insert(img.rgb.end(), row + 1, row + 1 + stride);
    }
    return img;
}

inline std::optional<RgbImage> ReadPngFile(const std::string& path, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *why = "cannot open " + path;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodePng(bytes, why);
}

}  // namespace sakanova::test
