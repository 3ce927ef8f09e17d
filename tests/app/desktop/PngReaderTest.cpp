// Reading the interface's pictures: every row filter undone, RGB widened to RGBA, the drawn
// pictures of the content folder readable, and damaged or unusual files refused with a reason.
#include "app/desktop/PngReader.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace sakanova::desktop {
namespace {

// Appends one chunk to `png`: length, type, data, checksum. The length counts the data alone while
// the checksum also covers the type, which is why the two are joined in `body` first.
void Chunk(std::vector<uint8_t>& png, const std::string& type, const std::vector<uint8_t>& data) {
    auto u32 = [&](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<uint8_t>(v >> s));
    };
    u32(static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    u32(static_cast<uint32_t>(crc32(0L, body.data(), static_cast<uInt>(body.size()))));
}

// A PNG of `raw` rows (each with its filter byte first).
std::vector<uint8_t> Png(uint32_t w, uint32_t h, uint8_t colourType, const std::vector<uint8_t>& raw,
                         uint8_t depth = 8) {
    // Nothing here compares `raw` with the width and height, so a test can build a file whose
    // header promises more rows than it holds.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The three closing zeros are the compression method, the filter method and no interlace.
    std::vector<uint8_t> ihdr = {uint8_t(w >> 24),
                                 uint8_t(w >> 16),
                                 uint8_t(w >> 8),
                                 uint8_t(w),
                                 uint8_t(h >> 24),
                                 uint8_t(h >> 16),
                                 uint8_t(h >> 8),
                                 uint8_t(h),
                                 depth,
                                 colourType,
                                 0,
                                 0,
                                 0};
    Chunk(png, "IHDR", ihdr);
    // compressBound gives the worst case; compress then sets `size` to the bytes really written,
    // and the resize cuts off the rest.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    return png;
}

// "Left" means the same channel one pixel back, three bytes here, and counts as 0 for the first
// pixel. In the Average row the first red is (0 + 11) / 2 = 5 and the second (5 + 16) / 2 = 10,
// both rounded down. In the Paeth row the second red has left 5, above 10 and above-left 5; the
// estimate 5 + 10 - 5 = 10 is nearest to above, so 10 is taken.
TEST(PngReader, UndoesEveryRowFilterAndWidensRgbToRgba) {
    // Two pixels a row; each row uses another filter, worked out by hand.
    const std::vector<uint8_t> raw = {
        1, 10, 20, 30, 5, 5, 5,  // Sub: (10,20,30) (15,25,35)
        2, 1,  1,  1,  1, 1, 1,  // Up: (11,21,31) (16,26,36)
        3, 0,  0,  0,  0, 0, 0,  // Average: (5,10,15) (10,18,25)
        4, 0,  0,  0,  0, 0, 0,  // Paeth: (5,10,15) (10,18,25)
    };
    std::string why;
    auto img = PngReader::Decode(Png(2, 4, 2, raw), &why);
    ASSERT_TRUE(img) << why;
    const std::vector<uint8_t> want = {10, 20, 30, 255, 15, 25, 35, 255, 11, 21, 31, 255, 16, 26, 36, 255,
                                       5,  10, 15, 255, 10, 18, 25, 255, 5,  10, 15, 255, 10, 18, 25, 255};
    EXPECT_EQ(img->width, 2);
    EXPECT_EQ(img->height, 4);
    EXPECT_EQ(img->rgba, want);
}

TEST(PngReader, ReadsTheDrawnPicturesOfTheContent) {
    std::string why;
    auto img = PngReader::ReadFile(SAKANOVA_SOURCE_DIR "/content/Texture/Worker/Fishing.png", &why);
    ASSERT_TRUE(img) << why;
    EXPECT_EQ(img->width, 96);
    EXPECT_EQ(img->height, 96);
    EXPECT_EQ(img->rgba[3], 0) << "the corner outside the disc is see-through";
    // Row 48, column 48 of a 96-pixel-wide picture, four bytes a pixel, with alpha as the last of
    // them.
    EXPECT_EQ(img->rgba[(48 * 96 + 48) * 4 + 3], 255) << "the middle is solid";
}

TEST(PngReader, RefusesDamagedOrUnusualFilesSayingWhy) {
    // A filter byte of 0 and one RGBA pixel, which is what a 1 x 1 picture of colour type 6 needs.
    const std::vector<uint8_t> row = {0, 1, 2, 3, 4};
    std::vector<uint8_t> good = Png(1, 1, 6, row);
    std::vector<uint8_t> badCrc = good;
    // The signature takes 8 bytes, the length and type 8 more and the header data 13, so the
    // checksum starts at byte 29.
    badCrc[29] ^= 0xff;  // the header's checksum
    // The header chunk ends at byte 33, so a cut at 40 falls inside the next one. The 100000-pixel
    // case also has too little data, yet the reason must name the size, so the size has to be
    // judged before the data.
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        const char* reason;
    } cases[] = {
        {"no signature", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a PNG"},
        {"a bad checksum", badCrc, "bad checksum on chunk IHDR"},
        {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + 40), "ends inside a chunk"},
        {"16 bits a channel", Png(1, 1, 6, row, 16), "not an 8-bit"},
        {"grey", Png(1, 1, 0, {0, 7}), "not an 8-bit"},
        {"far too large", Png(100000, 1, 6, row), "100000 x 1"},
        {"a filter that does not exist", Png(1, 1, 6, {9, 1, 2, 3, 4}), "row filter 9"},
        {"rows missing", Png(1, 3, 6, row), "does not inflate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh string for each case, so a reason left by an earlier one cannot satisfy the
        // check.
        std::string why;
        EXPECT_FALSE(PngReader::Decode(c.file, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
    std::string why;
    EXPECT_FALSE(PngReader::ReadFile("/nonexistent/picture.png", &why));
    EXPECT_NE(why.find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace sakanova::desktop
