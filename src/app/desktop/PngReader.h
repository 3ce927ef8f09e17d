#pragma once
// Reads the interface's pictures: 8-bit RGB or RGBA PNG files, not interlaced, with any of the
// five row filters. zlib inflates; every chunk's checksum is checked, and a damaged or odd
// file is refused with a one-line reason instead of being half drawn.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sakanova::desktop {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

class PngReader {
  public:
    // Pictures larger than this on a side are refused (the interface's are 96 × 96).
    static constexpr int kMaxSide = 2048;
    static std::optional<RgbaImage> Decode(const std::vector<uint8_t>& png, std::string* why);
    static std::optional<RgbaImage> ReadFile(const std::string& path, std::string* why);
};

}  // namespace sakanova::desktop
