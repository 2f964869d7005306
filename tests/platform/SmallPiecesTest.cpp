/*
 * Checks three small platform helpers by direct calls with fixed inputs, so no window, browser or
 * real preferences file takes part: when the next frame is due, which links may be opened, and
 * where preferences are kept.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/sdl/FramePacer.h"
#include "platform/sdl/PrefsLocation.h"
#include "platform/sdl/UrlOpener.h"

namespace {

using namespace std::chrono_literals;
using platform::sdl::FramePacer;

TEST(FramePacer, NextFrameIsOnePeriodLaterUnlessAFrameBehind) {
    // A fixed time point stands in for the clock, so the results don't depend on how fast the
    // machine runs.
    const FramePacer::Clock::time_point t0{};
    const auto period = std::chrono::duration_cast<FramePacer::Clock::duration>(25ms);
    EXPECT_EQ(FramePacer::NextDue(t0, t0 + 3ms, period), t0 + 25ms) << "early: wait for the slot";
    EXPECT_EQ(FramePacer::NextDue(t0, t0 + 40ms, period), t0 + 25ms) << "a little late: the slot is kept";
    // The slot is at 25 ms and 49 ms is 24 ms past it, less than one period, so the slot holds; 80
    // ms is 55 ms past it, so the schedule restarts.
    EXPECT_EQ(FramePacer::NextDue(t0, t0 + 49ms, period), t0 + 25ms);
    EXPECT_EQ(FramePacer::NextDue(t0, t0 + 80ms, period), t0 + 80ms) << "far behind: start again from now";
    EXPECT_EQ(FramePacer::FramesPerSecond(40), 40);
    EXPECT_EQ(FramePacer::FramesPerSecond(-1), 40) << "no target: the fallback";
    // Zero counts as no target too, and an explicit fallback replaces the default of 40.
    EXPECT_EQ(FramePacer::FramesPerSecond(0, 60), 60);
}

TEST(UrlOpener, OnlyWebLinksAreOpened) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme matches in either case, but a bare scheme, a space or a newline makes even an
    // https link fail.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Path", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"itms-apps://itunes.apple.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"", false},
        {"ftp://example.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::sdl::IsWebLink(c.url), c.web) << c.url;
    platform::sdl::UrlOpener opener;
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
}

TEST(PrefsLocation, FollowsTheXdgDataDirectory) {
    using platform::sdl::PrefsPathFrom;
    EXPECT_EQ(PrefsPathFrom("/data", "/home/ann"), "/data/stepfall/prefs.json");
    EXPECT_EQ(PrefsPathFrom(nullptr, "/home/ann"), "/home/ann/.local/share/stepfall/prefs.json");
    EXPECT_EQ(PrefsPathFrom("", "/home/ann"), "/home/ann/.local/share/stepfall/prefs.json");
    EXPECT_EQ(PrefsPathFrom("relative/dir", "/home/ann"), "/home/ann/.local/share/stepfall/prefs.json")
        << "a relative XDG_DATA_HOME is invalid";
    // With neither directory to build on, the result is an empty string, not a relative path.
    EXPECT_EQ(PrefsPathFrom(nullptr, nullptr), "");
}

}  // namespace
