#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ads/VideoAds.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/platform/OffscreenFixture.h"

namespace {

using engine::Color;
using Kind = platform::sdl::InputAction::Kind;

constexpr Color kSky{0.2f, 0.4f, 0.6f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kFrame = 1.0f / 40.0f;

// The window loop's drawing, stepped frame by frame offscreen: DrawIfChanged draws only
// a frame that looks different from the one on screen, or after the screen was covered.
class RedrawOnChange : public OffscreenFixture {
protected:
    void SetUp() override {
        engine::SpriteLibrary::Register({"red", {1.0f, 1.0f}});
        art.colours = {{"red", kRed}};
        Start([this](engine::Scene& scene) {
            auto& cam = scene.Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = {0.0f, 0.0f, -10.0f}});
            camera = &cam.AddComponent<engine::Camera>();
            camera->orthographicSize = 4.0f;
            camera->backgroundColor = kSky;
            auto& box = scene.Create({.name = "Box"});
            sprite = &box.AddComponent<engine::SpriteRenderer>();
            sprite->sprite = engine::SpriteLibrary::Find("red");
            auto& canvas = scene.Create({.name = "Canvas"});
            canvas.AddComponent<engine::RectTransform>();
            canvas.AddComponent<engine::Canvas>();
            auto& panel = scene.Create({.name = "Panel", .parent = &canvas.transform()});
            auto& rect = panel.AddComponent<engine::RectTransform>();
            rect.sizeDelta = {40.0f, 20.0f};
            rect.SetAnchoredPosition({60.0f, 150.0f});
            image = &panel.AddComponent<engine::Image>();
            image->color = {0.0f, 1.0f, 0.0f, 1.0f};
            auto& score = scene.Create({.name = "Score", .parent = &canvas.transform()});
            score.AddComponent<engine::RectTransform>().sizeDelta = {150.0f, 50.0f};
            label = &score.AddComponent<engine::Text>();
            label->text = "12";
        });
    }

    // `frames` loop turns: an engine frame of 1/40 s (none while paused, as in the window
    // loop), then a draw if the frame changed. Returns how many were drawn.
    long Turns(int frames) {
        const long before = frontEnd().framesDrawn();
        for (int i = 0; i < frames; ++i) {
            if (!frontEnd().paused()) engine().Frame(kFrame);
            frontEnd().DrawIfChanged();
        }
        return frontEnd().framesDrawn() - before;
    }
    // Past the first frames, after which every picture has settled (exact pictures are made
    // for sprites that keep their size for a few frames).
    void Settle() {
        EXPECT_GE(Turns(30), 1);
        ASSERT_EQ(Turns(100), 0) << "a still scene is not drawn again";
    }

    engine::Camera* camera = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Image* image = nullptr;
    engine::Text* label = nullptr;
    platform::sdl::GameHooks hooks;
};

TEST_F(RedrawOnChange, EachChangeOnScreenDrawsOneFrameAndNothingElseDoes) {
    Settle();
    EXPECT_EQ(PixelAt(100, 200).DistanceTo(Rgb::Of(kRed)), 0) << "the box is on screen";

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the box moves a little", [&] { sprite->transform().SetLocalPosition({0.05f, 0.0f, 0.0f}); }},
        {"the box turns", [&] { sprite->transform().SetLocalEulerZ(10.0f); }},
        {"the box is tinted", [&] { sprite->color = {1.0f, 1.0f, 1.0f, 0.5f}; }},
        {"the box is hidden", [&] { sprite->SetEnabled(false); }},
        {"the background changes", [&] { camera->backgroundColor = {0.1f, 0.1f, 0.1f, 1.0f}; }},
        {"the panel is recoloured", [&] { image->color = {0.0f, 0.0f, 1.0f, 1.0f}; }},
        {"the label shows other digits", [&] { label->text = "21"; }},
        {"the label moves", [&] { label->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -40.0f}); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(Turns(1), 1) << what;
        // The picture may settle once more (an exact picture for a new size or turn); then it
        // stays as it is.
        Turns(20);
        EXPECT_EQ(Turns(50), 0) << what << ": nothing changed after it";
    }
    EXPECT_EQ(PixelAt(100, 200).DistanceTo(Rgb::Of({0.1f, 0.1f, 0.1f, 1.0f})), 0)
        << "what was drawn last is the last change: the box hidden on the new background";
}

TEST_F(RedrawOnChange, APausedWindowDrawsThePauseScreenOnceThenOnlyWhenExposed) {
    Settle();
    const Rgb box = PixelAt(100, 200);
    frontEnd().core().TogglePause();
    EXPECT_EQ(Turns(1), 1) << "the pause screen";
    EXPECT_GT(PixelAt(100, 200).DistanceTo(box), 40) << "dimmed";
    EXPECT_EQ(Turns(400), 0) << "ten seconds paused: nothing drawn";

    frontEnd().Apply({Kind::Redraw});  // exposed, resized or shown again
    EXPECT_EQ(Turns(1), 1);
    EXPECT_EQ(Turns(100), 0);

    frontEnd().core().TogglePause();
    EXPECT_EQ(Turns(1), 1) << "the game again";
    EXPECT_EQ(PixelAt(100, 200).DistanceTo(box), 0);
    EXPECT_EQ(Turns(100), 0);
}

TEST_F(RedrawOnChange, TheAdIsDrawnWhileItsCountdownRunsAndTheGameOnceAfter) {
    Settle();
    bool ended = false;
    engine::VideoAds::Current().Show("video", [&](engine::ShowResult) { ended = true; });
    // Three seconds of countdown: its bar grows every frame.
    EXPECT_EQ(Turns(119), 119);
    EXPECT_FALSE(ended);
    Turns(1);
    ASSERT_TRUE(ended);
    EXPECT_EQ(PixelAt(100, 200).DistanceTo(Rgb::Of(kRed)), 0) << "the game shows again";
    EXPECT_EQ(Turns(100), 0);
}

}  // namespace
