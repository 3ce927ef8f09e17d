/*
 * Turns an ad action into its fixed text and sends it through AnalyticsManager as one custom
 * event, with the ad type fixed to rewarded video and the SDK name and placement taken from the
 * caller.
 */
#include "game/services/AdEvent.h"

#include "game/services/AnalyticsManager.h"

namespace sakanova {

const char* AdEvent::ActionName(AdAction action) {
    switch (action) {
        case AdAction::Loaded:
            return "Loaded";
        case AdAction::Show:
            return "Show";
        case AdAction::FailedShow:
            return "FailedShow";
        case AdAction::Clicked:
            return "Clicked";
        case AdAction::RewardReceived:
            return "RewardReceived";
    }
    // Reached only by a value outside the enum, so the caller still gets valid text.
    return "Unknown";
}

void AdEvent::Send(AdAction action, const std::string& sdkName, const std::string& placement) {
    AnalyticsManager::instance()->CustomEvent(kName, {{"Action", ActionName(action)},
                                                      {"AdType", kRewardedVideo},
                                                      {"SdkName", sdkName},
                                                      {"Placement", placement}});
}

}  // namespace sakanova
