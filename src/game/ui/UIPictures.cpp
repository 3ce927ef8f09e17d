/*
 * Gathers the interface's picture paths from the tables and constants that the panels themselves
 * use, so a new table row is listed without a change here.
 */
#include "game/ui/UIPictures.h"

#include "game/ui/UIIndicatorShip.h"
#include "game/ui/UIIndicatorVIP.h"
#include "game/ui/UIPayInteraction.h"
#include "game/ui/UIPayWorker.h"

namespace sakanova {

std::vector<std::string> UIPictures::All() {
    std::vector<std::string> out = UIPayWorker::Pictures();
    // Pictures returns a fresh vector, so its strings can be moved out.
    for (std::string& p : UIPayInteraction::Pictures()) out.push_back(std::move(p));
    for (const char* badge : UIPayWorker::kBadgePictures) out.emplace_back(badge);
    out.emplace_back(UIPayWorker::kAdsPicture);
    for (const char* think : kThinkNames) out.push_back(std::string("Texture/") + think);
    out.emplace_back(UIIndicatorVIP::kPicture);
    out.emplace_back(UIIndicatorShip::kPicture);
    return out;
}

}  // namespace sakanova
