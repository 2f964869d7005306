#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/session/ContentScenes.h"
#include "app/session/ContentAssets.h"
#include "app/session/step/Bot.h"
#include "engine/events/EventRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/PlatformLogic.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/CanvasManager.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenTarget.h"
#include "tests/platform/GameFrontEnd.h"
#include "tests/platform/OffscreenFixture.h"
#include "tests/platform/TempDir.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Mean colour difference (0..255) between a sprite's drawn pixels and its art resampled here:
// filtering alone stays well under it (about 1 to 4), art two pixels off its place goes over.
constexpr double kMismatch = 6.0;

std::string ReadText(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[512];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

// The "Game" scene of content/ in the desktop front end, drawn offscreen at the default window
// size with video ads off (so no interstitial covers the game). The runner's bot can play it.
class GameScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        frontEnd_ = MakeGameFrontEnd(kWidth, kHeight, false);
        ASSERT_TRUE(frontEnd_->ok()) << frontEnd_->error();
        s_current = this;
        engine::EventRegistry::SetRaiseObserver(&GameScreenshot::OnRaise);
        ASSERT_TRUE(engine::SceneManager::Current().LoadSceneNow("Game"));
    }
    void TearDown() override {
        engine::EventRegistry::SetRaiseObserver(nullptr);
        s_current = nullptr;
        frontEnd_.reset();
        EXPECT_TRUE(engine::EventRegistry::NonEmptyEventNames().empty()) << "events still subscribed";
        engine::EventRegistry::ClearAll();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }

    static void OnRaise(const char* name, const double*, int) {
        if (!s_current) return;
        s_current->events.emplace_back(name);
        s_current->bot.OnEvent(name);
    }
    int Raised(const char* name) const {
        int n = 0;
        for (const std::string& e : events) n += e == name;
        return n;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) frontEnd_->engine().Frame(1.0f / 40.0f);
    }
    void Tap(Vec2 pixel) {
        engine::Input::QueueTouchDown(12, pixel);
        engine::Input::QueueTouchUp(12);
    }
    // Lets the bot play until the score reaches `points` (or a time limit passes).
    void BotPlaysTo(int points) {
        for (int frame = 0; frame < 40 * 30 && Score() < points; ++frame) {
            const session::BotAction a = bot.Decide();
            if (a.kind == session::BotAction::Kind::Tap) Tap(a.pixel);
            Frames(1);
        }
        ASSERT_GE(Score(), points);
        Frames(12);  // the last jump lands and the camera settles
    }
    int Score() const {
        const auto* gm = engine::FindObjectOfType<game::GameManager>();
        return gm ? gm->GetPoint() : -1;
    }
    const engine::Camera& camera() const { return *engine::SceneManager::Current().activeScene()->mainCamera(); }

    void Draw() { frontEnd_->DrawFrame(); }
    // The drawn colour at SDL pixel (x, y), origin top-left.
    Rgb Drawn(int x, int y) const {
        const Uint32 p = frontEnd_->offscreen()->PixelAt(x, y);
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }
    Rgb Background() const { return Rgb::Of(camera().backgroundColor); }

    // How far the picture is from `renderer`'s art put where the camera puts it. Every screen
    // pixel in the sprite's box, moved by `shift` pixels, is carried back through the camera and
    // the sprite's transform into its art (nearest art pixel). Pixels are compared in blocks of
    // kBlock x kBlock, each block's mean drawn colour against its mean art colour times the
    // tint, so that the filtering of a scaled sprite evens out while art out of place by a few
    // pixels does not. Blocks count only where the art is opaque throughout and nothing later
    // lies over them (sprites of a higher order, and the UI unless `underUi`). Returns the mean
    // over the blocks of the largest channel difference; `compared` receives the block count.
    double ArtMismatch(const engine::SpriteRenderer& renderer, int& compared, bool underUi = false,
                       Vec2 shift = {}) const {
        constexpr int kBlock = 4;
        const engine::Sprite& sprite = *renderer.sprite;
        compared = 0;
        const engine::SpriteImage& art = ArtOf(sprite);
        if (art.pixels.empty()) return 0.0;
        const engine::Transform& t = renderer.transform();
        const Vec3 scale = t.GetLossyScale();
        const Vec3 position = t.GetPosition();
        const engine::Quat inverse = t.GetRotation().Inverse();
        const engine::Bounds b = renderer.bounds();
        const Vec3 low = camera().WorldToScreenPoint(b.min());
        const Vec3 high = camera().WorldToScreenPoint(b.max());
        const engine::Color tint = renderer.color;
        const Covers covers = CoversOf(renderer, !underUi);
        // The art's colour under engine pixel (x, y); false where it is not opaque or covered.
        auto expectedAt = [&](int x, int y, Rgb& out) {
            const Vec2 pixel{static_cast<float>(x) + 0.5f + shift.x, static_cast<float>(y) + 0.5f + shift.y};
            const Vec3 world = camera().ScreenToWorldPoint({pixel.x, pixel.y, 0.0f});
            const Vec3 local = inverse.Rotate(Vec3{world.x - position.x, world.y - position.y, 0.0f});
            // The drawer stretches the whole picture over the sprite's size.
            const int ax = static_cast<int>(std::floor((local.x / scale.x / sprite.size.x + 0.5f) * art.width));
            const int ay = static_cast<int>(std::floor((0.5f - local.y / scale.y / sprite.size.y) * art.height));
            if (ax < 0 || ay < 0 || ax >= art.width || ay >= art.height) return false;
            const std::uint32_t p = art.pixels[static_cast<std::size_t>(ay * art.width + ax)];
            if ((p >> 24) != 0xFF || covers.Over(world, pixel)) return false;
            out = {static_cast<int>((p & 0xFF) * tint.r + 0.5f), static_cast<int>(((p >> 8) & 0xFF) * tint.g + 0.5f),
                   static_cast<int>(((p >> 16) & 0xFF) * tint.b + 0.5f)};
            return true;
        };
        double total = 0.0;
        for (int y0 = std::max(0, static_cast<int>(low.y)); y0 + kBlock <= std::min(kHeight, static_cast<int>(high.y) + 1);
             y0 += kBlock) {
            for (int x0 = std::max(0, static_cast<int>(low.x));
                 x0 + kBlock <= std::min(kWidth, static_cast<int>(high.x) + 1); x0 += kBlock) {
                int sum[2][3] = {};
                bool whole = true;
                for (int y = y0; y < y0 + kBlock && whole; ++y)
                    for (int x = x0; x < x0 + kBlock && whole; ++x) {
                        Rgb e;
                        whole = expectedAt(x, y, e);
                        const Rgb d = Drawn(x, kHeight - 1 - y);
                        sum[0][0] += e.r, sum[0][1] += e.g, sum[0][2] += e.b;
                        sum[1][0] += d.r, sum[1][1] += d.g, sum[1][2] += d.b;
                    }
                if (!whole) continue;
                int worst = 0;
                for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(sum[0][c] - sum[1][c]));
                total += static_cast<double>(worst) / (kBlock * kBlock);
                ++compared;
            }
        }
        return compared ? total / compared : 0.0;
    }

    // The sprite's art at 100 pixels per unit, drawn once per test.
    const engine::SpriteImage& ArtOf(const engine::Sprite& sprite) const {
        auto it = arts_.find(&sprite);
        if (it == arts_.end()) {
            it = arts_.emplace(&sprite, engine::SpriteImage{}).first;
            if (!session::ContentArt().Draw(sprite, 100, it->second)) it->second = {};
        }
        return it->second;
    }

    // The least ArtMismatch with the art moved by up to a pixel either way (in half pixels): how
    // a rasterizer rounds a sprite's edges is its own business, a sprite out of place is not.
    double BestArtMismatch(const engine::SpriteRenderer& renderer, int& compared) const {
        double best = 1e9;
        compared = 0;
        for (float dy = -1.0f; dy <= 1.0f; dy += 0.5f)
            for (float dx = -1.0f; dx <= 1.0f; dx += 0.5f) {
                int n = 0;
                const double m = ArtMismatch(renderer, n, false, {dx, dy});
                if (n > 0 && m < best) {
                    best = m;
                    compared = n;
                }
            }
        return compared > 0 ? best : 0.0;
    }

    // What is drawn after a sprite: the boxes of sprites of a higher order, and the rectangles
    // of visible UI graphics smaller than the screen.
    struct Covers {
        std::vector<engine::Bounds> sprites;
        std::vector<engine::Rect> ui;
        bool Over(Vec3 world, Vec2 pixel) const {
            for (const engine::Bounds& b : sprites)
                if (std::fabs(world.x - b.center.x) <= b.extents.x && std::fabs(world.y - b.center.y) <= b.extents.y)
                    return true;
            for (const engine::Rect& r : ui)
                if (r.Contains(pixel)) return true;
            return false;
        }
    };
    Covers CoversOf(const engine::SpriteRenderer& renderer, bool ui) const {
        Covers covers;
        std::vector<engine::SpriteRenderer*> sprites;
        engine::SceneManager::Current().activeScene()->FindObjectsOfType(sprites);
        for (const engine::SpriteRenderer* other : sprites)
            if (other != &renderer && other->sprite && other->enabled() && other->sortingOrder > renderer.sortingOrder)
                covers.sprites.push_back(other->bounds());
        if (!ui) return covers;
        std::vector<engine::Graphic*> graphics;
        engine::SceneManager::Current().activeScene()->FindObjectsOfType(graphics);
        for (const engine::Graphic* g : graphics) {
            if (!g->enabled() || g->color.a * engine::CanvasGroup::EffectiveAlpha(g->gameObject()) < 0.01f) continue;
            const auto* rect = g->GetComponent<engine::RectTransform>();
            if (!rect) continue;
            const engine::Rect r = rect->ScreenRect();
            if (r.width < kWidth || r.height < kHeight) covers.ui.push_back(r);
        }
        return covers;
    }

    // Pixels near `colour` inside a UI element's rectangle.
    int PixelsNear(const engine::GameObject& ui, Rgb colour, int tolerance) const {
        const engine::Rect r = ui.GetComponent<engine::RectTransform>()->ScreenRect();
        int n = 0;
        for (int y = static_cast<int>(kHeight - r.yMax()); y < static_cast<int>(kHeight - r.y); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                n += Drawn(x, y).DistanceTo(colour) <= tolerance;
        return n;
    }

    static inline GameScreenshot* s_current = nullptr;
    mutable std::map<const engine::Sprite*, engine::SpriteImage> arts_;
    std::unique_ptr<GameFrontEnd> frontEnd_;
    std::vector<std::string> events;
    session::Bot bot{3};
    engine::CapturingLogSink log;
};

TEST_F(GameScreenshot, FirstFramesShowTheClosedCurtainInTheBackgroundColour) {
    Frames(1);
    Draw();
    const Rgb background = Background();
    // Across both halves, away from the seam in the middle: the curtain in the camera's colour.
    for (int y : {20, kHeight / 4, kHeight / 2, kHeight - 20})
        for (int x : {20, kWidth / 5, kWidth / 3, kWidth * 2 / 3, kWidth * 4 / 5, kWidth - 20})
            EXPECT_LE(Drawn(x, y).DistanceTo(background), 20) << "at " << x << "," << y << ": " << Drawn(x, y)
                                                               << " against " << background;
    // The player is behind it.
    const auto* player = engine::FindObjectOfType<game::PlayerManager>();
    ASSERT_NE(player, nullptr);
    int compared = 0;
    EXPECT_GT(ArtMismatch(*player->playerRenderer.Get(), compared, true), 40.0) << "the player is not to be seen";
    EXPECT_GT(compared, 60);
}

TEST_F(GameScreenshot, AfterTheCurtainOpensPlayerPlatformsAndScoreAreDrawnWhereTheyAre) {
    Frames(100);
    const engine::GameObject* curtain = engine::SceneManager::Current().activeScene()->Find("CurtainLeft");
    ASSERT_TRUE(!curtain || curtain->GetComponent<engine::RectTransform>()->ScreenRect().xMax() <= 0.0f)
        << "the curtain has opened (hidden, or moved off the screen)";
    BotPlaysTo(3);
    Draw();

    const auto* player = engine::FindObjectOfType<game::PlayerManager>();
    int compared = 0;
    const double playerMismatch = BestArtMismatch(*player->playerRenderer.Get(), compared);
    EXPECT_LT(playerMismatch, kMismatch)
        << "the player's art lies where the camera puts the player";
    EXPECT_GT(compared, 60);

    // Every platform on screen shows its art where it stands.
    std::vector<game::PlatformLogic*> platforms;
    engine::SceneManager::Current().activeScene()->FindObjectsOfType(platforms);
    int checked = 0;
    for (const game::PlatformLogic* platform : platforms) {
        const auto* look = platform->GetComponent<engine::SpriteRenderer>();
        if (!look || !look->sprite || !look->isActiveAndEnabled()) continue;
        const double mismatch = BestArtMismatch(*look, compared);
        if (compared < 12) continue;  // off screen, at its edge, or behind the wall
        ++checked;
        EXPECT_LT(mismatch, kMismatch) << platform->gameObject().name() << " at x "
                                       << platform->transform().GetPosition().x;
    }
    EXPECT_GE(checked, 2);

    // The score label shows the points in its colour.
    const auto* canvas = engine::FindObjectOfType<game::CanvasManager>();
    const engine::Text* score = canvas->scoreText.Get();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->text, std::to_string(Score()));
    EXPECT_GT(PixelsNear(score->gameObject(), Rgb::Of(score->color), 30), 100) << "the digits are drawn";
}

TEST_F(GameScreenshot, GameOverPanelAppearsAfterAMiss) {
    Frames(100);
    BotPlaysTo(1);
    // Small jumps until one lands in a gap: single gaps come along the staircase.
    const auto* player = engine::FindObjectOfType<game::PlayerManager>();
    for (int tries = 0; tries < 60 && Raised("OnGameOverStarted") == 0; ++tries) {
        Tap({kWidth * 0.25f, kHeight * 0.5f});
        Frames(12);
    }
    ASSERT_EQ(Raised("OnGameOverStarted"), 1) << "a small jump fell into a gap";
    EXPECT_TRUE(player->isGameOver);
    Frames(40 * 3);  // the game-over sequence, then the panel's fade
    ASSERT_EQ(Raised("OnGameOverEnded"), 1);

    const auto* canvas = engine::FindObjectOfType<game::CanvasManager>();
    engine::CanvasGroup* panel = canvas->canvasGroupGameOver.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
    ASSERT_NEAR(panel->alpha, 1.0f, 1e-3f);

    // The same frame drawn with the panel hidden and shown: the panel's backdrop dims the game
    // by its colour and alpha, and its title is written over it.
    panel->alpha = 0.0f;
    Draw();
    std::vector<Rgb> under;
    const int probes[][2] = {{10, 10}, {kWidth - 10, kHeight / 2}, {kWidth / 2, kHeight - 10}, {30, kHeight - 30}};
    for (const auto& p : probes) under.push_back(Drawn(p[0], p[1]));
    panel->alpha = 1.0f;
    Draw();
    const engine::Color dim = panel->GetComponent<engine::Image>()->color;
    for (std::size_t i = 0; i < under.size(); ++i) {
        const Rgb u = under[i];
        const Rgb expected{static_cast<int>(u.r * (1 - dim.a) + dim.r * 255 * dim.a + 0.5f),
                           static_cast<int>(u.g * (1 - dim.a) + dim.g * 255 * dim.a + 0.5f),
                           static_cast<int>(u.b * (1 - dim.a) + dim.b * 255 * dim.a + 0.5f)};
        EXPECT_LE(Drawn(probes[i][0], probes[i][1]).DistanceTo(expected), 3) << "probe " << i;
    }
    const engine::GameObject* title = engine::SceneManager::Current().activeScene()->Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(PixelsNear(*title, {255, 255, 255}, 40), 200) << "GAME OVER is written on the ribbon";
}

// The restart button takes no taps while the game-over panel fades in, and looks it: drawn
// dimmed until the fade has ended, then at full colour. Caught by the wall after one jump.
TEST_F(GameScreenshot, TheRestartButtonLooksDimmedUntilThePanelHasFadedIn) {
    Frames(100);
    Tap({kWidth * 0.25f, kHeight * 0.5f});
    for (int frame = 0; frame < 40 * 10 && Raised("OnGameOverEnded") == 0; ++frame) Frames(1);
    ASSERT_EQ(Raised("OnGameOverEnded"), 1) << "the wall caught the idle player";
    const auto* canvas = engine::FindObjectOfType<game::CanvasManager>();
    engine::Button& restart = *canvas->buttonRestart;
    const engine::CanvasGroup& panel = *canvas->canvasGroupGameOver;
    // The mean brightness of the button's own rectangle (its round face, icon and all).
    const auto brightness = [&] {
        const engine::Rect r = restart.GetComponent<engine::RectTransform>()->ScreenRect();
        double sum = 0.0;
        int n = 0;
        for (int y = static_cast<int>(kHeight - r.yMax()); y < static_cast<int>(kHeight - r.y); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x, ++n) {
                const Rgb c = Drawn(x, y);
                sum += c.r + c.g + c.b;
            }
        return n ? sum / (3.0 * n) : 0.0;
    };

    Frames(36);  // 0.9 s into the 1 s fade: the button has slid in and the panel is nearly opaque
    ASSERT_GT(panel.alpha, 0.8f);
    ASSERT_FALSE(restart.IsInteractable());
    Draw();
    const double fading = brightness();
    restart.interactable = true;  // the same frame as it would look if it took taps
    Draw();
    const double asIfReady = brightness();
    restart.interactable = false;
    EXPECT_LT(fading, asIfReady * 0.8) << "dimmed while it takes no taps";

    Frames(20);
    ASSERT_EQ(panel.alpha, 1.0f);
    ASSERT_TRUE(restart.IsInteractable()) << "the fade's end hands the button over";
    Draw();
    EXPECT_GT(brightness(), asIfReady * 0.95) << "full colour once it takes taps";
}

// The command line writes the same picture as the front end drawing in-process, with a script.
TEST_F(GameScreenshot, CommandLineScreenshotMatchesTheSameFrameDrawnHere) {
    const TempDir dir;
    const std::string script = dir / "taps.txt";
    const std::string cli = dir / "cli.png";
    {
        std::FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("# two small jumps after the curtain\n100 tap 100 480\n130 tap 100 480\n", f);
        std::fclose(f);
    }
    const std::string command = std::string(STEPFALL_DESKTOP_EXE) + " --screenshot " + cli +
                                " --frames 160 --script " + script + " --seed 1 --ads off > " + dir / "out.txt" + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << ReadText(dir / "out.txt");

    // Here: the same frames, taps and seed (this fixture's engine also starts from seed 1).
    for (int frame = 0; frame < 160; ++frame) {
        if (frame == 100 || frame == 130) Tap({100.0f, 480.0f});
        Frames(1);
    }
    Draw();
    SDL_Surface* loaded = IMG_Load(cli.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(picture->w, kWidth);
    ASSERT_EQ(picture->h, kHeight);
    int different = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < kWidth; ++x) different += (row[x] & 0xFFFFFF) != (frontEnd_->offscreen()->PixelAt(x, y) & 0xFFFFFF);
    }
    SDL_FreeSurface(picture);
    EXPECT_EQ(different, 0);
    EXPECT_EQ(Score(), 2) << "both taps jumped";
}

TEST_F(GameScreenshot, EveryFrameDrawnByPartsEqualsTheSameFrameDrawnWhole) {
    // Drawn in software, a frame redraws only what the frame before drew over its background
    // (the colour, or the backdrop): the picture must be the one a whole redraw gives, frame
    // after frame while the bot climbs, the backdrop's tint drifts and a game ends.
    SDL_Surface* target = frontEnd_->offscreen()->surface();
    const std::size_t bytes = static_cast<std::size_t>(target->pitch) * static_cast<std::size_t>(target->h);
    std::vector<Uint8> byParts(bytes);
    int differing = 0;
    for (int frame = 0; frame < 40 * 20 && differing == 0; ++frame) {
        const session::BotAction a = bot.Decide();
        if (a.kind == session::BotAction::Kind::Tap) Tap(a.pixel);
        Frames(1);
        Draw();
        std::memcpy(byParts.data(), target->pixels, bytes);
        frontEnd_->drawer().Invalidate();
        frontEnd_->drawer().Render();
        if (std::memcmp(byParts.data(), target->pixels, bytes) != 0) {
            differing = frame;
            ADD_FAILURE() << "frame " << frame << " drawn by parts differs from drawn whole";
        }
    }
    EXPECT_GE(Score(), 5) << "the bot climbed while it was drawn";
}

}  // namespace
