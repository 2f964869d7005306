// The notice over the game: shown for its seconds of real time, then gone; the desktop shows it
// when its preferences file could not be read (the file is moved aside), and only then.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "platform/common/Notice.h"
#include "tests/platform/OffscreenFixture.h"
#include "tests/platform/TempDir.h"

namespace {

using platform::Notice;

struct RecordingPainter final : platform::OverlayPainter {
    struct Box {
        float x, y, w, h;
    };
    std::vector<Box> fills;
    std::vector<std::string> labels;
    std::vector<float> labelY;
    void Fill(float x, float y, float w, float h, platform::Rgba) override { fills.push_back({x, y, w, h}); }
    void Label(const char* text, float, bool, platform::Rgba, float, float y) override {
        labels.emplace_back(text);
        labelY.push_back(y);
    }
};

TEST(Notice, ShowsForItsSecondsThenGoes) {
    Notice notice;
    EXPECT_FALSE(notice.visible());
    EXPECT_FALSE(notice.Advance(1.0f)) << "nothing to end";
    notice.Show(Notice::kUnreadableSave, 1.0f);
    // Frames of 0.3 s: visible after 0.3, 0.6, 0.9; the fourth ends it, and only it says so.
    const struct {
        bool ends, visible;
    } steps[] = {{false, true}, {false, true}, {false, true}, {true, false}, {false, false}};
    for (const auto& step : steps) {
        EXPECT_EQ(notice.Advance(0.3f), step.ends);
        EXPECT_EQ(notice.visible(), step.visible);
    }
    EXPECT_EQ(notice.text(), nullptr);
    notice.Show(Notice::kUnreadableSave, 1.0f);
    EXPECT_FALSE(notice.Advance(-5.0f)) << "a negative step counts nothing";
    EXPECT_STREQ(notice.text(), Notice::kUnreadableSave);
}

TEST(Notice, PaintsItsLineInABandOnScreenOnlyWhileVisible) {
    Notice notice;
    RecordingPainter hidden;
    notice.Paint(hidden, 720, 1280);
    EXPECT_TRUE(hidden.fills.empty() && hidden.labels.empty());
    notice.Show(Notice::kUnreadableSave);
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        RecordingPainter p;
        notice.Paint(p, w, h);
        ASSERT_EQ(p.labels, std::vector<std::string>{Notice::kUnreadableSave});
        ASSERT_EQ(p.fills.size(), 1u);
        const auto& band = p.fills[0];
        EXPECT_EQ(band.w, static_cast<float>(w));
        EXPECT_GT(band.y, 0.2f * static_cast<float>(h)) << "below the HUD and the score";
        EXPECT_LT(band.y + band.h, 0.75f * static_cast<float>(h)) << "above the bottom's controls";
        EXPECT_GT(p.labelY[0], band.y);
        EXPECT_LT(p.labelY[0], band.y + band.h);
    }
}

// The desktop front end with a preferences file of the test's making.
class DesktopNotice : public OffscreenFixture {
protected:
    static constexpr engine::Color kSky{1.0f, 1.0f, 1.0f, 1.0f};
    void StartWith(const std::string& contents) {
        prefsPath = dir / "prefs.json";
        std::ofstream(prefsPath) << contents;
        Start([](engine::Scene& scene) {
            auto& cam = scene.Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = {0.0f, 0.0f, -10.0f}});
            auto& camera = cam.AddComponent<engine::Camera>();
            camera.orthographicSize = 4.0f;
            camera.backgroundColor = kSky;
        });
    }
    // The drawn colour at the left edge, 30 % of the way down: in the notice's band.
    Rgb InBand() const { return PixelAt(2.0f, 0.7f * static_cast<float>(kHeight)); }
    TempDir dir;
};

TEST_F(DesktopNotice, ADamagedFileIsMovedAsideAndTheNoticeShowsForFourSeconds) {
    StartWith("{\"version\": 1, \"values\": {\"SCORE_BEST\": {\"int\": 4");
    ASSERT_TRUE(frontEnd().notice().visible());
    EXPECT_STREQ(frontEnd().notice().text(), "Saved progress could not be read");
    FramesAndDraw();
    EXPECT_GT(InBand().DistanceTo(Rgb::Of(kSky)), 150) << "the band darkens the picture: " << InBand();
    int moved = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        moved += e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0;
    EXPECT_EQ(moved, 1) << "the player's bytes are kept aside";

    // The offscreen run's frames are 1/40 s each: 170 of them are past the four seconds.
    platform::sdl::GameHooks hooks;
    ASSERT_TRUE(frontEnd().RunOffscreen(hooks, 170, dir / "shot.png"));
    EXPECT_FALSE(frontEnd().notice().visible()) << "gone after 4 s";
    EXPECT_EQ(InBand().DistanceTo(Rgb::Of(kSky)), 0) << InBand();
}

TEST_F(DesktopNotice, AReadableFileShowsNone) {
    StartWith("{\"version\": 1, \"values\": {\"SCORE_BEST\": {\"int\": 4}}}");
    EXPECT_EQ(frontEnd().preferences().GetInt("SCORE_BEST"), 4);
    EXPECT_FALSE(frontEnd().notice().visible());
    FramesAndDraw();
    EXPECT_EQ(InBand().DistanceTo(Rgb::Of(kSky)), 0) << InBand();
}

}  // namespace
