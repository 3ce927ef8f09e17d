// The clip timeline check of check-content: every figure's file under Anim/ loads, so a
// figure never stands frozen in the game because its timeline is broken.
#include "engine/anim/ClipLibrary.h"
#include "game/content/ContentCheck.h"

namespace sakanova {

namespace {

void CheckClipTimelines(ContentCheckContext& ctx, std::vector<std::string>& problems) {
    engine::ClipLibrary library(ctx.contentDir);  // a fresh library: nothing cached from an earlier run
    for (std::string& p : library.CheckAll()) problems.push_back(std::move(p));
}

}  // namespace

SAKANOVA_REGISTER_CONTENT_CHECK("clip timelines", CheckClipTimelines)

}  // namespace sakanova
