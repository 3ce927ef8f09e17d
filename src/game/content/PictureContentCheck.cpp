// The picture check of check-content: every picture the interface names is a PNG file of the
// content folder that the desktop can draw (8-bit RGB or RGBA, not interlaced, at most 2048
// pixels a side). A picture the desktop cannot read is drawn as nothing, so a missing one
// would only show as a bare panel.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "game/content/ContentCheck.h"
#include "game/ui/UIPictures.h"

namespace sakanova {

namespace {

// What is wrong with the picture file, or empty.
std::string PictureProblem(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "is missing";
    uint8_t head[29] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (in.gcount() < static_cast<std::streamsize>(sizeof head) ||
        !std::equal(kSignature, kSignature + 8, head))
        return "is not a PNG file";
    auto u32 = [&](int at) {
        return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) |
               uint32_t(head[at + 3]);
    };
    if (std::string(head + 12, head + 16) != "IHDR") return "has no header first";
    uint32_t w = u32(16), h = u32(20);
    if (w == 0 || h == 0 || w > 2048 || h > 2048)
        return "is " + std::to_string(w) + " x " + std::to_string(h) + " pixels (1 to 2048 a side)";
    if (head[24] != 8 || (head[25] != 2 && head[25] != 6) || head[28] != 0)
        return "is not an 8-bit RGB or RGBA picture without interlace";
    return {};
}

}  // namespace

SAKANOVA_REGISTER_CONTENT_CHECK("pictures", [](ContentCheckContext& ctx, std::vector<std::string>& problems) {
    for (const std::string& name : UIPictures::All())
        if (std::string why = PictureProblem(ctx.contentDir + "/" + name + ".png"); !why.empty())
            problems.push_back(name + ".png: picture the interface shows " + why);
})

}  // namespace sakanova
