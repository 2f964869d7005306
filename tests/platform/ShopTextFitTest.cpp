// The mask shop's hint, measured with the window's own fonts, fits its card on a 360 x 640
// phone, drawn at one pixel a CSS pixel or at three (where the labels take the bold face), with
// room to spare for a page whose fallback font runs wider.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/events/EventRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/step/ui/CanvasManager.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/TextTextures.h"
#include "tests/platform/GameFrontEnd.h"

namespace {

constexpr float kWiderFont = 1.15f;  // how much wider than DejaVu Sans a phone's font may run

class ShopTextFit : public ::testing::TestWithParam<int> {};  // pixels a CSS pixel

TEST_P(ShopTextFit, TheHintFitsInsideTheCardOnASmallPhone) {
    auto frontEnd = MakeGameFrontEnd(360 * GetParam(), 640 * GetParam(), false);
    ASSERT_TRUE(frontEnd->ok()) << frontEnd->error();
    ASSERT_TRUE(engine::SceneManager::Current().LoadSceneNow("Game"));
    engine::Scene& scene = *engine::SceneManager::Current().activeScene();
    frontEnd->engine().Frame(1.0f / 40.0f);
    scene.FindObjectOfType<game::CanvasManager>()->OnClickedButtonMask();
    frontEnd->engine().Frame(1.0f / 40.0f);

    const engine::GameObject& hint = *scene.Find("ShopHint");
    const engine::Text& label = *hint.GetComponent<engine::Text>();
    const float scale = scene.FindObjectOfType<engine::Canvas>()->scaleFactor;
    const int pixels = static_cast<int>(std::lround(static_cast<float>(label.fontSize) * scale));
    const bool bold = pixels >= platform::sdl::SceneDrawer::kBoldFromPixels;
    const engine::Rect card = scene.Find("ShopCard")->GetComponent<engine::RectTransform>()->ScreenRect();
    const float centre = hint.GetComponent<engine::RectTransform>()->ScreenRect().center().x;
    std::string_view rest = label.text;
    while (!rest.empty()) {
        const std::string line(rest.substr(0, rest.find('\n')));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        const float half = 0.5f * kWiderFont * static_cast<float>(frontEnd->text().Get(line, pixels, bold).width);
        SCOPED_TRACE(line);
        EXPECT_GE(centre - half, card.x);
        EXPECT_LE(centre + half, card.xMax());
    }
    frontEnd.reset();
    engine::EventRegistry::ClearAll();
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, ShopTextFit, ::testing::Values(1, 3));

}  // namespace
