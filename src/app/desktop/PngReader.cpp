/*
 * Turns PNG bytes into RGBA pixels, or into an empty optional with the reason in `why`. ReadFile
 * loads the bytes and hands them to Decode, which walks the chunks, takes the size and format from
 * the header, joins the compressed pieces, inflates them in one go and then undoes the row filters
 * from the top row down. That order matters, because a row can be predicted from the finished row
 * above it. RGB pictures are widened to four bytes a pixel at the end, so callers see a single
 * layout.
 */
#include "app/desktop/PngReader.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace sakanova::desktop {

namespace {
// PNG stores its numbers with the highest byte first; the casts come before the shifts so that a
// byte of 0x80 or more is not shifted as a signed int.
uint32_t U32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Picks the neighbour nearest to a + b - c, with ties going to a, then b. For a = 50, b = 60, c =
// 55 the estimate is 55, the distances are 5, 5 and 0, and c is returned.
int Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}
}  // namespace

std::optional<RgbaImage> PngReader::Decode(const std::vector<uint8_t>& png, std::string* why) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < 8 || !std::equal(kSignature, kSignature + 8, png.begin())) {
        *why = "not a PNG file";
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    std::vector<uint8_t> packed;
    bool ended = false;
    for (size_t at = 8; !ended;) {
        if (at + 12 > png.size()) {
            *why = "the file ends inside a chunk";
            return std::nullopt;
        }
        uint32_t len = U32(png.data() + at);
        // The check above proves that 12 bytes remain, so this subtraction cannot wrap; comparing
        // this way also avoids adding a huge `len` to `at`.
        if (len > png.size() - at - 12) {
            *why = "the file ends inside a chunk";
            return std::nullopt;
        }
        const uint8_t* type = png.data() + at + 4;
        const uint8_t* data = type + 4;
        // The checksum runs over the 4 type bytes and the data, and its stored value sits right
        // behind the data.
        if (static_cast<uint32_t>(crc32(0L, type, 4 + len)) != U32(data + len)) {
            *why = "bad checksum on chunk " + std::string(type, type + 4);
            return std::nullopt;
        }
        std::string name(type, type + 4);
        if (name == "IHDR") {
            if (len != 13) {
                *why = "a header of the wrong size";
                return std::nullopt;
            }
            uint32_t w = U32(data), h = U32(data + 4);
            if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
                *why = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
                return std::nullopt;
            }
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            // Colour type 6 is RGBA and 2 is RGB; other types leave 0, which the next test refuses
            // along with other bit depths and interlaced files.
            channels = data[9] == 6 ? 4 : data[9] == 2 ? 3 : 0;
            if (data[8] != 8 || channels == 0 || data[12] != 0) {
                *why = "not an 8-bit RGB or RGBA picture without interlace";
                return std::nullopt;
            }
        } else if (name == "IDAT") {
            // A picture may be split over several IDAT chunks that form one zlib stream, so they
            // are joined in file order before inflating.
            packed.insert(packed.end(), data, data + len);
        } else if (name == "IEND") {
            ended = true;
        }
        // The 12 bytes are length, type and checksum. Chunks with other names are stepped over
        // here once their checksum has passed.
        at += 12 + len;
    }
    if (width == 0) {
        *why = "no header";
        return std::nullopt;
    }
    const size_t stride = static_cast<size_t>(width) * channels;
    // Each row carries one filter byte in front: a 96 x 96 RGBA picture has a stride of 384 and
    // inflates to 385 * 96 = 36960 bytes.
    uLongf rawSize = static_cast<uLongf>((stride + 1) * height);
    std::vector<uint8_t> raw(rawSize);
    // zlib sets `rawSize` to the bytes it produced, so a stream that ends early is caught by the
    // size comparison.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        *why = "the picture's data does not inflate to its size";
        return std::nullopt;
    }
    std::vector<uint8_t> pixels(stride * height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = raw.data() + y * (stride + 1);
        uint8_t* out = pixels.data() + y * stride;
        // Points into the output, not the raw data, because prediction needs the row above with
        // its filter already undone.
        const uint8_t* up = y > 0 ? out - stride : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // The neighbours are left, above and above left. Left means one whole pixel back, so
            // red is predicted from red; outside the picture they count as 0.
            int a = i >= static_cast<size_t>(channels) ? out[i - channels] : 0;
            int b = up ? up[i] : 0;
            int c = up && i >= static_cast<size_t>(channels) ? up[i - channels] : 0;
            int predicted = 0;
            switch (in[0]) {
                case 0:
                    break;
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    predicted = (a + b) / 2;
                    break;
                case 4:
                    predicted = Paeth(a, b, c);
                    break;
                default:
                    *why = "row filter " + std::to_string(in[0]) + " does not exist";
                    return std::nullopt;
            }
            // The sum wraps at 256 as the format requires: 200 + 100 gives 44.
            out[i] = static_cast<uint8_t>(in[1 + i] + predicted);
        }
    }
    RgbaImage img{width, height, {}};
    if (channels == 4) {
        img.rgba = std::move(pixels);
    } else {
        img.rgba.reserve(static_cast<size_t>(width) * height * 4);
        for (size_t i = 0; i < pixels.size(); i += 3)
            img.rgba.insert(img.rgba.end(), {pixels[i], pixels[i + 1], pixels[i + 2], 255});
    }
    return img;
}

std::optional<RgbaImage> PngReader::ReadFile(const std::string& path, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *why = "cannot open " + path;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto img = Decode(bytes, why);
    // Decode knows no file name, so the path is put in front of its reason here.
    if (!img) *why = path + ": " + *why;
    return img;
}

}  // namespace sakanova::desktop
