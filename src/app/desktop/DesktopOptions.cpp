/*
 * Turns the command line, with environment fallback for the sponsor break's settings, into a
 * checked DesktopOptions. Parse first has CliArgs sort the arguments, then copies them one by one
 * into a local struct, checking ranges and combinations as it goes. The first problem found ends
 * the parse with false, so later ones are not reported in the same run. The caller's struct is
 * written once, at the very end, so a failed parse leaves it as it was.
 */
#include "app/desktop/DesktopOptions.h"

#include <cmath>
#include <cstdlib>

#include "app/cli/CliArgs.h"
#include "engine/services/AdFill.h"

namespace sakanova::desktop {

// A string literal, so the caller has nothing to free. Its defaults, popup names and the 250 of
// the Income offer are typed by hand and must be changed together with Parse and the struct.
const char* DesktopOptions::Usage() {
    return "usage: sakanova [--data-dir DIR] [--seed N] [--screenshot FILE.png [--after SECONDS]]\n"
           "                [--script FILE] [--profile] [--autoplay] [--shape-gallery]\n"
           "                [--develop] [--overlays] [--zoom Z] [--popup NAME] [--video-fill FILL]\n"
           "                [--sponsor-seconds S] [--sponsor-break]\n"
           "  --screenshot plays SECONDS of game time in 1/60 s frames (default 0), saves the\n"
           "  window as a PNG and quits; Esc or closing the window quits.\n"
           "  --script steers the stick from FILE: lines of \"time dx dy\", seconds from the\n"
           "  moment the restaurant is in play, direction x right and y up, \"0 0\" to let go.\n"
           "  --profile draws every frame (screenshot runs too) and prints the mean CPU time\n"
           "  of the game's frame and of building the draw lists when the game ends.\n"
           "  --develop starts in developer mode with the developer panel shown (F12 toggles it);\n"
           "  --overlays shows the frame-rate and play-time overlays from the start.\n"
           "  --zoom sets the camera's zoom (1 frames the working area; the stage's limits hold) once\n"
           "  the restaurant is in play, as the mouse wheel, + and - or the pad's shoulder buttons do.\n"
           "  --popup opens one popup once in play: StageSelect, Option, Employment, Rating,\n"
           "  Escape or Income (an offer of 250).\n"
           "  --video-fill always|never|RATE: how often a rewarded video (a sponsor break) is there\n"
           "  to watch (default always, or $SAKANOVA_VIDEO_FILL); --sponsor-seconds S: its length\n"
           "  (default 15, or $SAKANOVA_SPONSOR_SECONDS); --sponsor-break asks for a boost video as\n"
           "  soon as one is loaded, to look at the break.\n"
           "  In play: T travel, O options, E staff, B boost; in a popup the arrows move the\n"
           "  highlight, Enter presses it, Esc goes back (the gamepad's cross, A and B).\n";
}

bool DesktopOptions::Parse(int argc, char** argv, DesktopOptions* out, std::string* error) {
    cli::CliArgs args;
    // A new flag must go into one of these two lists: the first holds flags that take a value, the
    // second those that are only present or absent.
    if (!args.Parse(argc, argv, 1,
                    {"--data-dir", "--seed", "--screenshot", "--after", "--script", "--zoom", "--popup",
                     "--video-fill", "--sponsor-seconds"},
                    {"--autoplay", "--shape-gallery", "--profile", "--develop", "--overlays",
                     "--sponsor-break", "--help"},
                    error))
        return false;
    if (!args.Positionals().empty()) {
        *error = "unexpected argument '" + args.Positionals()[0] + "'";
        return false;
    }
    DesktopOptions o;
    // Help is only recorded here and the checks below still run, so "--help --after 5" fails for
    // want of --screenshot.
    o.help = args.Has("--help");
    o.autoplay = args.Has("--autoplay");
    o.profile = args.Has("--profile");
    o.shapeGallery = args.Has("--shape-gallery");
    o.develop = args.Has("--develop");
    o.overlays = args.Has("--overlays");
    // A zoom of 0 means none was asked for, so the lower limit of 0.1 keeps a given zoom apart
    // from that mark.
    if (args.Has("--zoom") && !args.GetDouble("--zoom", 0.1, 10.0, &o.zoom, error)) return false;
    o.sponsorBreak = args.Has("--sponsor-break");
    o.dataDir = args.Get("--data-dir");
    // Has tells a flag given an empty value from one left out, which keeps the empty path that
    // stands for the default folder.
    if (args.Has("--data-dir") && o.dataDir.empty()) {
        *error = "--data-dir needs a folder";
        return false;
    }
    if (args.Has("--seed")) {
        long long seed = 0;
        // Read as a signed number, so seeds run from 0 to 2^63 - 1 and the cast to unsigned cannot
        // change the value.
        if (!args.GetInt("--seed", 0, 0x7fffffffffffffffLL, &seed, error)) return false;
        o.seed = static_cast<uint64_t>(seed);
    }
    o.scriptPath = args.Get("--script");
    if (args.Has("--script") && o.scriptPath.empty()) {
        *error = "--script needs a file name";
        return false;
    }
    o.popup = args.Get("--popup");
    if (args.Has("--popup")) {
        bool known = false;
        // The match is exact, case included: "option" is refused.
        for (const char* name : {"StageSelect", "Option", "Employment", "Rating", "Escape", "Income"})
            known = known || o.popup == name;
        if (!known) {
            *error = "--popup needs one of StageSelect, Option, Employment, Rating, Escape, Income, not '" +
                     o.popup + "'";
            return false;
        }
    }
    o.screenshotPath = args.Get("--screenshot");
    if (args.Has("--screenshot") && o.screenshotPath.empty()) {
        *error = "--screenshot needs a file name";
        return false;
    }
    if (args.Has("--after")) {
        if (!args.Has("--screenshot")) {
            *error = "--after goes with --screenshot";
            return false;
        }
        // An hour of game time is far more than any picture needs and keeps the run bounded.
        if (!args.GetDouble("--after", 0.0, 3600.0, &o.afterSeconds, error)) return false;
    }
    engine::AdFill fill;
    // This runs with or without the flag, so after a successful parse videoFill holds the resolved
    // fill and not the raw argument.
    if (!engine::AdFill::Resolve(args.Get("--video-fill"), "always", &fill, error)) return false;
    o.videoFill = fill.Text();
    if (args.Has("--sponsor-seconds")) {
        // The flag wins, and the variable is then not even looked at. A variable that is set but
        // empty counts as unset and leaves the default of 15.
        if (!args.GetDouble("--sponsor-seconds", 0.0, 600.0, &o.sponsorSeconds, error)) return false;
    } else if (const char* env = std::getenv("SAKANOVA_SPONSOR_SECONDS"); env && *env) {
        char* end = nullptr;
        double v = std::strtod(env, &end);
        // The whole text must be a number: "12s" stops at the s and is refused. The isfinite test
        // is needed for "nan", which strtod accepts and which passes both range comparisons.
        if (end == env || *end != '\0' || !std::isfinite(v) || v < 0 || v > 600) {
            *error = std::string("SAKANOVA_SPONSOR_SECONDS '") + env +
                     "' is not a number of seconds from 0 to 600";
            return false;
        }
        o.sponsorSeconds = v;
    }
    *out = std::move(o);
    return true;
}

}  // namespace sakanova::desktop
