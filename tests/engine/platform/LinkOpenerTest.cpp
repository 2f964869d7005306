/*
 * Feeds URLs to Application::OpenURL and compares its result with what the fixture's recording
 * opener received and how many warnings were logged. A refused URL must return false, never reach
 * the opener and log one warning.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "support/EngineTest.h"

namespace {

using engine::Application;
using engine::LogLevel;

class LinkOpenerTest : public EngineTest {};

TEST_F(LinkOpenerTest, OnlyWebLinksReachTheOpener) {
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"HTTP://Example.com/Path", true},
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"market://details?id=x", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/;\nrm -rf ~", false},
    };
    for (const auto& c : cases) {
        // Both records build up across calls, so they are emptied to make the counts below belong
        // to this URL alone.
        driver.links().opened.clear();
        log.lines.clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.opened) << c.url;
        EXPECT_EQ(driver.links().opened.size(), c.opened ? 1u : 0u) << c.url;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.opened ? 0 : 1) << c.url;
    }
}

TEST_F(LinkOpenerTest, FailsWhenTheOpenerFailsOrNoneIsInstalled) {
    driver.links().succeeds = false;
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_EQ(driver.links().opened.size(), 1u);
    Application::SetLinkOpener(nullptr);
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    // Still the one call from before: with no opener installed, the earlier one must not be
    // reached.
    EXPECT_EQ(driver.links().opened.size(), 1u);
}

}  // namespace
