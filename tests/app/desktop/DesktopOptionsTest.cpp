/*
 * Feeds command lines to DesktopOptions::Parse through a helper that builds argc and argv from
 * plain words. The first test reads back the flags it passes, then the defaults of an empty
 * command line. The second runs a table of bad command lines, each of which must be refused with
 * an error that mentions a given fragment.
 */
#include "app/desktop/DesktopOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace sakanova::desktop {
namespace {

// The words are taken by value because the program name is put in front and argv needs writable
// characters. The pointers are collected after that insertion, which may move the strings, and
// they stay valid until the call returns. No null pointer ends argv, so the count alone marks its
// end.
bool Parse(std::vector<std::string> words, DesktopOptions* out, std::string* error) {
    words.insert(words.begin(), "sakanova");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return DesktopOptions::Parse(static_cast<int>(argv.size()), argv.data(), out, error);
}

TEST(DesktopOptions, ReadsEveryFlag) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--data-dir", "/tmp/x", "--seed", "42", "--screenshot", "s.png", "--after", "2.5",
                       "--autoplay", "--shape-gallery", "--develop", "--overlays", "--popup", "Income"},
                      &o, &error))
        << error;
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.screenshotPath, "s.png");
    EXPECT_DOUBLE_EQ(o.afterSeconds, 2.5);
    EXPECT_TRUE(o.autoplay);
    EXPECT_TRUE(o.shapeGallery);
    EXPECT_TRUE(o.develop);
    EXPECT_TRUE(o.overlays);
    EXPECT_EQ(o.popup, "Income");

    // A fresh object, so nothing set by the first command line carries over.
    DesktopOptions videos;
    ASSERT_TRUE(Parse({"--video-fill", "30%", "--sponsor-seconds", "4", "--sponsor-break"}, &videos, &error))
        << error;
    EXPECT_EQ(videos.videoFill, "30%");
    EXPECT_DOUBLE_EQ(videos.sponsorSeconds, 4.0);
    EXPECT_TRUE(videos.sponsorBreak);

    ::unsetenv("SAKANOVA_VIDEO_FILL");
    ::unsetenv("SAKANOVA_SPONSOR_SECONDS");
    // Both environment variables are cleared just above, so values inherited from the shell cannot
    // stand in for the defaults checked here.
    DesktopOptions plain;
    ASSERT_TRUE(Parse({}, &plain, &error));
    EXPECT_EQ(plain.videoFill, "always") << "a player is offered videos";
    EXPECT_DOUBLE_EQ(plain.sponsorSeconds, 15.0);
    EXPECT_FALSE(plain.sponsorBreak);
    EXPECT_TRUE(plain.screenshotPath.empty());
    EXPECT_EQ(plain.seed, 1u);
    EXPECT_FALSE(plain.develop) << "players start without the developer panel";
    EXPECT_FALSE(plain.overlays);
}

TEST(DesktopOptions, BadCommandLinesAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> words;
        const char* mentions;
    };
    // The fragment is not always the flag at fault: --after 3 is a good number but is refused for
    // want of --screenshot, and --video-fill 2 must be answered with the accepted words. The value
    // nan is listed because number parsers commonly accept it.
    const Case cases[] = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"--seed"}, "--seed"},
        {{"--seed", "abc"}, "--seed"},
        {{"--seed", "-3"}, "--seed"},
        {{"--after", "3"}, "--screenshot"},
        {{"--screenshot", "a.png", "--after", "soon"}, "--after"},
        {{"--screenshot", "a.png", "--after", "-1"}, "--after"},
        {{"--screenshot", "a.png", "--after", "nan"}, "--after"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"stage2"}, "stage2"},
        {{"--video-fill", "often"}, "often"},
        {{"--video-fill", "2"}, "always, never"},
        {{"--sponsor-seconds", "-1"}, "--sponsor-seconds"},
        {{"--sponsor-seconds", "soon"}, "--sponsor-seconds"},
        {{"--sponsor-seconds", "9999"}, "--sponsor-seconds"},
        {{"--popup", "Shop"}, "'Shop'"},
        {{"--popup", ""}, "--popup"},
    };
    for (const Case& c : cases) {
        // New options and an empty error for each case keep an earlier message from satisfying a
        // later check.
        DesktopOptions o;
        std::string error;
        SCOPED_TRACE(c.mentions);
        EXPECT_FALSE(Parse(c.words, &o, &error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace sakanova::desktop
