/*
 * Checks the PNG writer by encoding pixels and reading them back with the tests' decoder. Gradient
 * makes the pixels, and Encode returns the file's bytes, or none when the size and the pixel count
 * disagree. Write is tested only for its failure, where the error must name the path.
 */
#include "app/desktop/PngWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/desktop/PngDecode.h"

namespace sakanova::desktop {
namespace {

std::vector<uint8_t> Gradient(int w, int h) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = rgb.data() + (static_cast<size_t>(y) * w + x) * 3;
            // The cast wraps past 255, so x = 37 gives 259 - 256 = 3. Neighbouring pixels differ,
            // which makes a shifted row or swapped channels show up.
            p[0] = static_cast<uint8_t>(x * 7);
            p[1] = static_cast<uint8_t>(y * 13);
            p[2] = static_cast<uint8_t>(x ^ y);
        }
    return rgb;
}

TEST(PngWriter, EncodedImageReadsBackPixelForPixel) {
    struct Case {
        int w, h;
    };
    // A single pixel, odd widths (no row padding may creep in) and a screen-sized picture.
    for (Case c : {Case{1, 1}, Case{3, 5}, Case{37, 2}, Case{1280, 720}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        std::vector<uint8_t> rgb = Gradient(c.w, c.h);
        std::string why;
        auto img = test::DecodePng(PngWriter::Encode(c.w, c.h, rgb), &why);
        ASSERT_TRUE(img) << why;
        EXPECT_EQ(img->width, c.w);
        EXPECT_EQ(img->height, c.h);
        EXPECT_EQ(img->rgb, rgb);
    }
}

TEST(PngWriter, RefusesPixelsThatDoNotMatchTheSize) {
    EXPECT_TRUE(PngWriter::Encode(0, 4, {}).empty());
    EXPECT_TRUE(PngWriter::Encode(4, -1, {}).empty());
    // A 2 x 2 picture needs 12 bytes; one too few and one too many are both refused.
    EXPECT_TRUE(PngWriter::Encode(2, 2, std::vector<uint8_t>(11)).empty());
    EXPECT_TRUE(PngWriter::Encode(2, 2, std::vector<uint8_t>(13)).empty());
}

TEST(PngWriter, WriteReportsAFolderThatIsNotThere) {
    std::string error;
    std::string path =
        (std::filesystem::temp_directory_path() / "sakanova-no-such-folder" / "x" / "shot.png").string();
    // The 12 bytes fit the size, so only the missing folder can make this fail.
    EXPECT_FALSE(PngWriter::Write(path, 2, 2, std::vector<uint8_t>(12), &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

}  // namespace
}  // namespace sakanova::desktop
