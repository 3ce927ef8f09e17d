/*
 * Builds a PNG in memory and optionally saves it. Encode puts a filter byte before each row,
 * compresses all rows as one block and wraps it in three chunks behind the signature. Write calls
 * Encode first and opens the file only when that gave bytes, so a bad size leaves an existing file
 * untouched.
 */
#include "app/desktop/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace sakanova::desktop {

namespace {

// Highest byte first, as PNG wants it: 258 is written as 0, 0, 1, 2.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// Appends length, type, data and checksum. The length counts the data alone, so IEND with no data
// has length 0.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The chunk checksum covers the type and the data, not the length.
    uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(int width, int height, const std::vector<uint8_t>& rgb) {
    if (width <= 0 || height <= 0) return {};
    const size_t stride = static_cast<size_t>(width) * 3;
    // An exact match is required, since the row loop below copies `stride` bytes for each of
    // `height` rows without further checks.
    if (rgb.size() != stride * static_cast<size_t>(height)) return {};

    // Every row starts with its filter byte; 0 keeps the row as it is.
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const uint8_t* row = rgb.data() + stride * static_cast<size_t>(y);
        raw.insert(raw.end(), row, row + stride);
    }
    // compressBound gives the worst case, so even pixels that do not shrink fit into the buffer.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return {};
    // compress2 has replaced `packedSize` with the real length; the unused tail must go before the
    // chunk's length is taken from the vector.
    packed.resize(packedSize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

// `error` may be null; the return value still tells whether it worked.
bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
                      std::string* error) {
    std::vector<uint8_t> png = Encode(width, height, rgb);
    if (png.empty()) {
        if (error)
            *error = "cannot encode a " + std::to_string(width) + "x" + std::to_string(height) + " image";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    // Tested after close, because buffered bytes may reach the disk only then and a full disk
    // would otherwise go unnoticed.
    if (!out) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace sakanova::desktop
