#pragma once
// The desktop game's command line.
#include <cstdint>
#include <string>

namespace sakanova::desktop {

struct DesktopOptions {
    std::string dataDir;  // empty: the default data folder
    uint64_t seed = 1;
    std::string screenshotPath;  // set: play `afterSeconds`, save the picture, quit
    double afterSeconds = 0;
    std::string scriptPath;  // set: the stick follows this input script (InputScript)
    bool profile = false;    // draw every frame and report the CPU a frame costs at the end
    bool autoplay = false;
    bool shapeGallery = false;  // one of each shape at the origin, to check the renderer
    bool develop = false;       // developer mode from the start: the developer panel shows
    bool overlays = false;      // the frame-rate and play-time overlays from the start
    double zoom = 0;            // above 0: the camera zoom set once the restaurant is in play
    // Set: this popup opens once the restaurant is in play (for pictures of it): StageSelect,
    // Option, Employment, Rating, Escape or Income (offering kPopupIncome).
    std::string popup;
    static constexpr int kPopupIncome = 250;
    std::string videoFill;       // the sponsor break's fill; empty: $SAKANOVA_VIDEO_FILL, else always
    bool sponsorBreak = false;   // ask for a boost video as soon as one is there, to see the break
    double sponsorSeconds = 15;  // length of a sponsor break (--sponsor-seconds, $SAKANOVA_SPONSOR_SECONDS)
    bool help = false;

    // Returns false with a one-line message on an unknown flag or a bad value.
    static bool Parse(int argc, char** argv, DesktopOptions* out, std::string* error);
    static const char* Usage();
};

}  // namespace sakanova::desktop
