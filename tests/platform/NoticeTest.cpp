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

// Draws nothing and notes what it is asked to draw, so the layout can be checked as numbers
// without a window. Colours and the other label arguments are dropped.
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
    EXPECT_FALSE(notice.VisibleAt(0.0));
    // Shown at 10.0 for 1.0 s: the start belongs to the visible time and the end does not, so
    // 10.99 still shows and 11.0 no longer does.
    notice.Show(Notice::kUnreadableSave, 10.0, 1.0);
    const struct {
        double now;
        bool visible;
    } at[] = {{10.0, true}, {10.99, true}, {11.0, false}, {30.0, false}};
    for (const auto& c : at) {
        EXPECT_EQ(notice.VisibleAt(c.now), c.visible) << c.now;
        // TextAt gives null whenever the notice is not visible, so a caller can test the text
        // alone.
        EXPECT_EQ(notice.TextAt(c.now) != nullptr, c.visible) << c.now;
    }
    EXPECT_STREQ(notice.TextAt(10.5), "Saved progress could not be read");
}

TEST(Notice, PaintsItsLineInABandOnScreenOnlyWhileVisible) {
    Notice notice;
    RecordingPainter hidden;
    notice.Paint(hidden, 720, 1280, 0.0);
    notice.Show(Notice::kUnreadableSave, 0.0);
    // Shown at 0.0 for the default time, so kSeconds is the first moment it is gone. The Paint
    // before it came ahead of any Show; neither may leave a mark on the painter.
    notice.Paint(hidden, 720, 1280, Notice::kSeconds);
    EXPECT_TRUE(hidden.fills.empty() && hidden.labels.empty());
    // Portrait and landscape, with y growing downwards. At a height of 1280 the band has to lie
    // between 256 and 960, at 720 between 144 and 540.
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        RecordingPainter p;
        notice.Paint(p, w, h, 1.0);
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
    // Plain white, so that a dark band over it gives a large colour distance.
    static constexpr engine::Color kSky{1.0f, 1.0f, 1.0f, 1.0f};
    // The path is set and the file written before Start, which hands the path to the new front
    // end. The temporary stream closes at the end of its statement, so the contents are on disk by
    // then.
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
    // Still exists when the base class's TearDown drops the front end, since members go after
    // TearDown.
    TempDir dir;
};

TEST_F(DesktopNotice, ADamagedFileIsMovedAsideAndTheNoticeShowsForFourSeconds) {
    // The text breaks off before its three closing braces, so it is not valid JSON.
    StartWith("{\"version\": 1, \"values\": {\"SCORE_BEST\": {\"int\": 4");
    EXPECT_STREQ(core().notice(), "Saved progress could not be read");
    FramesAndDraw();
    EXPECT_GT(InBand().DistanceTo(Rgb::Of(kSky)), 150) << "the band darkens the picture: " << InBand();
    int moved = 0;
    // rfind with position 0 matches at the start of the name alone, so this counts the files with
    // that prefix, whatever follows it.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        moved += e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0;
    EXPECT_EQ(moved, 1) << "the player's bytes are kept aside";
    FramesAndDraw(158);  // 3.975 s of frames of 1/40 s
    EXPECT_NE(core().notice(), nullptr);
    // One frame was run before the 158, so these two make 161 frames, or 4.025 s. Going a frame
    // past 4 s keeps the check off the exact edge.
    FramesAndDraw(2);
    EXPECT_EQ(core().notice(), nullptr) << "gone after 4 s";
    EXPECT_EQ(InBand().DistanceTo(Rgb::Of(kSky)), 0) << InBand();
}

TEST_F(DesktopNotice, AReadableFileShowsNone) {
    // The same contents as the damaged file, but with the braces closed, so the damage is the one
    // difference between the two tests.
    StartWith("{\"version\": 1, \"values\": {\"SCORE_BEST\": {\"int\": 4}}}");
    EXPECT_EQ(frontEnd().preferences().GetInt("SCORE_BEST"), 4);
    EXPECT_EQ(core().notice(), nullptr);
    FramesAndDraw();
    // The same spot that the band darkens in the test above has to be exactly the sky colour here.
    EXPECT_EQ(InBand().DistanceTo(Rgb::Of(kSky)), 0) << InBand();
}

}  // namespace
