#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/desktop/DesktopOptions.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/PrefsLocation.h"
#include "platform/sdl/UrlOpener.h"

namespace {

using namespace std::chrono_literals;
using platform::sdl::FramePacer;

TEST(FramePacer, NextFrameIsOnePeriodLaterUnlessAFrameBehind) {
    const FramePacer::Clock::time_point t0{};
    const auto period = std::chrono::duration_cast<FramePacer::Clock::duration>(25ms);
    EXPECT_EQ(FramePacer::NextDue(t0, t0 + 3ms, period), t0 + 25ms) << "early: wait for the slot";
    EXPECT_EQ(FramePacer::NextDue(t0, t0 + 40ms, period), t0 + 25ms) << "a little late: the slot is kept";
    EXPECT_EQ(FramePacer::NextDue(t0, t0 + 49ms, period), t0 + 25ms);
    EXPECT_EQ(FramePacer::NextDue(t0, t0 + 80ms, period), t0 + 80ms) << "far behind: start again from now";
    EXPECT_EQ(FramePacer::FramesPerSecond(40), 40);
    EXPECT_EQ(FramePacer::FramesPerSecond(-1), 40) << "no target: the fallback";
    EXPECT_EQ(FramePacer::FramesPerSecond(0, 60), 60);
}

TEST(UrlOpener, OnlyWebLinksAreOpened) {
    struct Case {
        const char* url;
        bool web;
    };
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
    EXPECT_EQ(PrefsPathFrom(nullptr, nullptr), "");
}

desktop::ParsedDesktopOptions Parse(std::vector<std::string> args) { return desktop::ParseDesktopOptions(args); }

TEST(DesktopOptions, DefaultsAndEveryFlag) {
    const desktop::DesktopOptions d = Parse({}).options;
    EXPECT_EQ(d.width, 540);
    EXPECT_EQ(d.height, 960);
    EXPECT_FALSE(d.fullscreen);
    EXPECT_TRUE(d.ads);
    EXPECT_EQ(d.frames, -1);
    EXPECT_EQ(d.seed, 1u);
    EXPECT_EQ(d.scene, "Game");

    const auto p = Parse({"--window", "720x1280", "--fullscreen", "--prefs", "/tmp/p.json", "--ads", "off",
                          "--screenshot=/tmp/s.png", "--frames", "90", "--script", "s.txt", "--seed", "7",
                          "--trace", "t.jsonl", "--bot", "--mute"});
    ASSERT_TRUE(p.ok()) << p.error;
    const desktop::DesktopOptions& o = p.options;
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.prefsPath, "/tmp/p.json");
    EXPECT_FALSE(o.ads);
    EXPECT_EQ(o.screenshotPath, "/tmp/s.png");
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.tracePath, "t.jsonl");
    EXPECT_TRUE(o.bot);
    EXPECT_FALSE(o.audio);
    EXPECT_EQ(o.speed, 1);

    for (const char* speed : {"1", "7", "16"}) {
        const auto r = Parse({"--replay", "run.replay", "--speed", speed});
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.speed, std::stoi(speed));
    }
}

TEST(DesktopOptions, BadCommandLinesAreRefused) {
    const std::vector<std::vector<std::string>> bad = {
        {"--window", "540"},      {"--window", "0x960"},      {"--window", "x960"}, {"--ads", "maybe"},
        {"--frames", "0"},        {"--frames", "-3"},         {"--seed", "-1"},     {"--screenshot", "a.png"},
        {"--prefs"},              {"--prefs", ""},            {"--fullscreen=yes"}, {"--colour", "red"},
        {"screenshot.png"},
        {"--replay", "r.replay", "--speed", "0"},   {"--replay", "r.replay", "--speed", "17"},
        {"--replay", "r.replay", "--speed", "2.5"}, {"--replay", "r.replay", "--speed", "fast"},
        {"--replay", "r.replay", "--speed"},        {"--speed", "4"},
    };
    for (const auto& args : bad) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        const auto parsed = Parse(args);
        EXPECT_FALSE(parsed.ok()) << line;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line: " << parsed.error;
    }
}

}  // namespace
