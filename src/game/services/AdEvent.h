#pragma once
// The analytics ad events of rewarded videos: what happened to an advert (loaded, shown, failed
// to show, clicked, reward received), of which type, from which SDK or network, for which
// placement. They go to the analytics service as the custom event "AdEvent".
#include <string>

namespace sakanova {

enum class AdAction { Loaded, Show, FailedShow, Clicked, RewardReceived };

struct AdEvent {
    static constexpr const char* kName = "AdEvent";
    static constexpr const char* kRewardedVideo = "RewardedVideo";
    static constexpr const char* kRewardPlacement = "Reward";

    static const char* ActionName(AdAction action);
    // A rewarded-video event for `sdkName` (the mediation service, or the delivering network)
    // and `placement` ("Reward", or the reason's name for an earned video).
    static void Send(AdAction action, const std::string& sdkName, const std::string& placement);
};

}  // namespace sakanova
