#pragma once
// Writes 8-bit RGB images as PNG files (screenshots). zlib does the deflate and checksums.
#include <cstdint>
#include <string>
#include <vector>

namespace sakanova::desktop {

class PngWriter {
  public:
    // `rgb` holds width × height × 3 bytes, rows top to bottom. Returns an empty buffer when
    // the size does not match or is zero.
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgb);
    // Encodes and writes the file; on failure returns false with a one-line reason.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
                      std::string* error);
};

}  // namespace sakanova::desktop
