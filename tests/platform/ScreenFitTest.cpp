// The Game scene's UI on screens of other sizes and aspects: every visible HUD element, panel
// and button lies inside the screen, no two unrelated elements overlap, and every label lies
// inside its pill or button, at the start, on the game-over panel and in the mask shop; and a
// window resized while playing shows the same. The pictures go to $STEPFALL_SHOTS when set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/session/ContentAssets.h"
#include "app/session/step/Bot.h"
#include "engine/Engine.h"
#include "app/session/ContentScenes.h"
#include "engine/events/EventRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/step/core/GameManager.h"
#include "game/step/ui/CanvasManager.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/TextTextures.h"

namespace {

using engine::Rect;

struct ScreenSize {
    int width;
    int height;
};

std::string NameOf(const ScreenSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// One visible UI element: its path and its rectangle.
struct Element {
    const engine::GameObject* object;
    std::string path;
    Rect rect;
};

bool IsAncestor(const engine::GameObject& a, const engine::GameObject& b) {
    for (const engine::Transform* t = b.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &a) return true;
    return false;
}

bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}

// Overlap area over the smaller one's area.
float OverlapShare(const Rect& a, const Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    if (w <= 0.0f || h <= 0.0f) return 0.0f;
    const float smaller = std::min(a.width * a.height, b.width * b.height);
    return smaller > 0.0f ? w * h / smaller : 0.0f;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool IsPart(const engine::GameObject& object) {
    if (object.GetComponent<engine::Text>() || object.GetComponent<engine::Button>()) return true;
    const std::string& name = object.name();
    return Contains(name, "Icon") || Contains(name, "Pill") || Contains(name, "HintTap");
}

// "Canvas/HUD/LifeText" -> "HUD".
std::string LayerOf(const std::string& path) {
    const std::size_t start = path.find('/') + 1;
    return path.substr(start, path.find('/', start) - start);
}

// A counter's label, its pill and its icon: "LifeText", "LifeTextPill", "LifeTextIcon".
std::string WidgetOf(const std::string& name) {
    for (const char* suffix : {"Pill", "Icon"})
        if (name.size() > 4 && name.compare(name.size() - 4, 4, suffix) == 0) return name.substr(0, name.size() - 4);
    return name;
}
bool SameWidget(const std::string& a, const std::string& b) { return WidgetOf(a) == WidgetOf(b); }

class ScreenFit : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        session::RegisterContentScenes();
        Start(GetParam());
    }
    void TearDown() override {
        engine::EventRegistry::SetRaiseObserver(nullptr);
        frontEnd_.reset();
        engine_.reset();
        engine::EventRegistry::ClearAll();
    }
    void Start(ScreenSize size) {
        platform::sdl::FrontEndDef def;
        def.offscreen = true;
        def.window = {.width = size.width, .height = size.height};
        def.core.ads.enabled = false;
        frontEnd_.reset();
        engine_.reset();  // one engine at a time
        engine_ = std::make_unique<engine::Engine>();
        frontEnd_ = std::make_unique<platform::sdl::FrontEnd>(def, session::ContentArt(), session::ContentSynth());
        ASSERT_TRUE(frontEnd_->ok()) << frontEnd_->error();
        engine::EventRegistry::SetRaiseObserver(engine::EventRegistry::RaiseObserver::Bind<&ScreenFit::OnRaise>(this));
        ASSERT_TRUE(engine::SceneManager::Current().LoadSceneNow("Game"));
    }
    void OnRaise(const char* name, const double*, int) { bot_.OnEvent(name); }

    void Frames(int n, bool botPlays = false) {
        for (int i = 0; i < n; ++i) {
            if (botPlays) {
                const session::BotAction a = bot_.Decide();
                if (a.kind == session::BotAction::Kind::Tap) {
                    engine::Input::QueueTouchDown(12, a.pixel);
                    engine::Input::QueueTouchUp(12);
                }
            }
            engine_->Frame(1.0f / 40.0f);
        }
    }
    Rect Screen() const {
        return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    }

    // Visible graphics under the canvas, but not the curtain, and not the backdrops that fill
    // the whole screen on purpose.
    std::vector<Element> VisibleElements() const {
        std::vector<Element> out;
        const engine::GameObject* canvas = engine::SceneManager::Current().activeScene()->Find("Canvas");
        if (canvas) Collect(*canvas, "Canvas", out);
        return out;
    }
    void Collect(const engine::GameObject& object, const std::string& path, std::vector<Element>& out) const {
        if (!object.activeInHierarchy() || object.name() == "AnimationTransition") return;
        const auto* graphic = object.GetComponent<engine::Graphic>();
        const auto* rect = object.GetComponent<engine::RectTransform>();
        if (graphic && rect && graphic->enabled() && graphic->color.a > 0.0f &&
            engine::CanvasGroup::EffectiveAlpha(object) > 0.0f) {
            const Rect r = rect->ScreenRect();
            if (!(r == Screen()) && r.width > 0.0f && r.height > 0.0f) out.push_back({&object, path, r});
        }
        for (int i = 0; i < object.transform().childCount(); ++i) {
            const engine::GameObject& child = object.transform().GetChild(i)->gameObject();
            Collect(child, path + "/" + child.name(), out);
        }
    }

    // The three rules, for the elements visible now; `state` names the moment in messages.
    void CheckLayout(const char* state, int expectAtLeast) {
        const std::vector<Element> elements = VisibleElements();
        EXPECT_GE(static_cast<int>(elements.size()), expectAtLeast) << state;
        const Rect screen = Screen();
        for (const Element& e : elements)
            EXPECT_TRUE(Inside(e.rect, screen)) << state << ": " << e.path << " leaves the screen";
        // Controls and readouts (buttons, labels, icons, pills) of one layer keep apart, unless
        // one is part of the other: a child on its parent, or a pill with its icon and label
        // (siblings named after the label). Layers (HUD, instructions, panels) stack on purpose,
        // and decorations (cards, ribbons) carry what lies on them.
        std::vector<const Element*> parts;
        for (const Element& e : elements)
            if (IsPart(*e.object)) parts.push_back(&e);
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const Element& a = *parts[i];
                const Element& b = *parts[j];
                if (LayerOf(a.path) != LayerOf(b.path)) continue;
                if (IsAncestor(*a.object, *b.object) || IsAncestor(*b.object, *a.object)) continue;
                if (SameWidget(a.object->name(), b.object->name())) continue;
                EXPECT_LT(OverlapShare(a.rect, b.rect), 0.01f) << state << ": " << a.path << " overlaps " << b.path;
            }
        for (const Element& e : elements) {
            const std::string& name = e.object->name();
            if (name.size() > 4 && name.compare(name.size() - 4, 4, "Icon") == 0)
                for (const Element& other : elements)
                    if (other.object->name() == name.substr(0, name.size() - 4) + "Pill") {
                        EXPECT_TRUE(Inside(e.rect, other.rect)) << state << ": " << e.path << " leaves its pill";
                    }
            if (!e.object->GetComponent<engine::Text>()) continue;
            const engine::GameObject& label = *e.object;
            // A counter's label sits in its pill; a button's caption and price in the button,
            // except a round button's name, printed under it.
            const engine::Transform* parent = label.transform().parent();
            for (const Element& other : elements) {
                if (other.object->name() == label.name() + "Pill") {
                    EXPECT_TRUE(Inside(e.rect, other.rect)) << state << ": " << e.path << " leaves its pill";
                }
                const bool onButton = parent && other.object == &parent->gameObject() &&
                                      other.object->GetComponent<engine::Button>() != nullptr;
                const bool nameUnder = e.rect.center().y < other.rect.y;
                if (onButton && !nameUnder) {
                    EXPECT_TRUE(Inside(e.rect, other.rect)) << state << ": " << e.path << " leaves its button";
                }
            }
        }
    }

    void Shoot(const char* state) {
        frontEnd_->DrawFrame();
        if (const char* dir = std::getenv("STEPFALL_SHOTS"))
            frontEnd_->offscreen()->SavePng(std::string(dir) + "/" + NameOf(GetParam()) + "-" + state + ".png");
    }

    engine::GameObject* Find(const char* name) const { return engine::SceneManager::Current().activeScene()->Find(name); }

    // Plays (the bot taps the wrong side every time) until the game-over panel has faded in.
    void PlayToGameOverPanel() {
        game::CanvasManager* canvas = engine::FindObjectOfType<game::CanvasManager>();
        ASSERT_NE(canvas, nullptr);
        auto shown = [&] { return canvas->canvasGroupGameOver->gameObject().activeInHierarchy(); };
        for (int frame = 0; frame < 40 * 20 && !shown(); ++frame) Frames(1, true);
        ASSERT_TRUE(shown()) << "no game over";
        Frames(40 * 4);  // the panel and its button rows are in
    }

    std::unique_ptr<engine::Engine> engine_;  // made before the front end, gone after it

    std::unique_ptr<platform::sdl::FrontEnd> frontEnd_;
    session::Bot bot_{1, {.missChance = 1.0f}};
};

TEST_P(ScreenFit, EveryElementInsideApartAndInItsBox) {
    Frames(60);  // the curtain has opened: the HUD and the instructions
    CheckLayout("start", 12);
    Shoot("start");

    PlayToGameOverPanel();
    CheckLayout("game-over", 14);
    Shoot("game-over");

    engine::GameObject* maskButton = Find("ButtonMask");
    ASSERT_NE(maskButton, nullptr);
    maskButton->GetComponent<engine::Selectable>()->OnPointerClick();
    Frames(40 * 2);
    CheckLayout("shop", 4);
    Shoot("shop");
}

// A window resized while playing (here: from 540 x 960 to this size between two frames)
// shows the same as one that started at this size, from the next frame on.
TEST_P(ScreenFit, ResizedWhilePlayingFollowsAtOnce) {
    frontEnd_.reset();
    engine::EventRegistry::ClearAll();
    Start({540, 960});
    Frames(60);
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    Frames(1);
    CheckLayout("resized", 12);
    const engine::Camera& camera = *engine::SceneManager::Current().activeScene()->mainCamera();
    EXPECT_GE(camera.viewHalfHeight() * camera.aspect(), camera.orthographicSize * 9.0f / 16.0f - 1e-4f);
}

// After the same resize the wash still reaches every edge: the bottom corners (where the wash
// is darkest; the spike wall stands on the left) show it, not the camera's plain colour.
TEST_P(ScreenFit, BackdropFillsTheResizedScreen) {
    frontEnd_.reset();
    engine::EventRegistry::ClearAll();
    Start({540, 960});
    Frames(60);
    const int w = GetParam().width, h = GetParam().height;
    engine::Screen::SetSize(w, h);
    Frames(1);
    platform::sdl::OffscreenTarget target(w, h);
    ASSERT_TRUE(target.ok());
    platform::sdl::TextTextures text(target.renderer());
    platform::sdl::SceneDrawer drawer(target.renderer(), session::ContentArt(), text);
    drawer.SetSoftwareTarget(nullptr, target.surface());
    drawer.Draw(w, h);
    SDL_RenderFlush(target.renderer());
    const engine::Color bg = engine::SceneManager::Current().activeScene()->mainCamera()->backgroundColor;
    const float plain = 255.0f * (bg.r + bg.g + bg.b);
    const SDL_Surface* s = target.surface();
    // The right tenth of the bottom row, by its median brightness (a faint cloud may pass).
    std::vector<float> sums;
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + (h - 1) * s->pitch);
    for (int x = w - w / 10; x < w; ++x)
        sums.push_back(static_cast<float>(((row[x] >> 16) & 0xFF) + ((row[x] >> 8) & 0xFF) + (row[x] & 0xFF)));
    std::nth_element(sums.begin(), sums.begin() + static_cast<std::ptrdiff_t>(sums.size() / 2), sums.end());
    EXPECT_LT(sums[sums.size() / 2], 0.93f * plain) << "the bottom right corner shows the camera's plain colour";
}

// The spike wall reaches the screen's left edge whatever its shape: on a wide window it is not
// a pillar with the wash showing beyond it. Same row, so the wall's vertical shading is equal.
TEST_P(ScreenFit, SpikeWallReachesTheLeftEdge) {
    frontEnd_.reset();
    engine::EventRegistry::ClearAll();
    Start({540, 960});
    Frames(60);
    const int w = GetParam().width, h = GetParam().height;
    engine::Screen::SetSize(w, h);
    Frames(2);
    // The wall as it closes in: its spikes' base a quarter of the way across the screen.
    const engine::Camera& camera = *engine::SceneManager::Current().activeScene()->mainCamera();
    engine::GameObject* hazard = Find("Hazard");
    const engine::GameObject* wall = Find("Wall");
    ASSERT_NE(hazard, nullptr);
    ASSERT_NE(wall, nullptr);
    const float base = camera.ScreenToWorldPoint({0.25f * static_cast<float>(w), 0.5f * static_cast<float>(h), 0.0f}).x;
    const engine::Vec3 at = hazard->transform().GetPosition();
    hazard->transform().SetPosition({at.x + base - (wall->transform().GetPosition().x + 4.0f), at.y, at.z});

    platform::sdl::OffscreenTarget target(w, h);
    ASSERT_TRUE(target.ok());
    platform::sdl::TextTextures text(target.renderer());
    platform::sdl::SceneDrawer drawer(target.renderer(), session::ContentArt(), text);
    drawer.SetSoftwareTarget(nullptr, target.surface());
    drawer.Draw(w, h);
    SDL_RenderFlush(target.renderer());
    // A point of the wall's plain side, 1.5 units left of the spikes' base, and the screen's
    // left edge on the same row (the wall's shading is vertical).
    const engine::Vec3 plain = camera.WorldToScreenPoint(wall->transform().GetPosition() + engine::Vec3{2.5f, 0.0f, 0.0f});
    const int wallX = static_cast<int>(plain.x);
    ASSERT_GT(wallX, 1);
    const int y = h / 2;
    const Uint32 edge = target.PixelAt(1, y), inside = target.PixelAt(wallX, y);
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((edge >> shift) & 0xFF), b = static_cast<int>((inside >> shift) & 0xFF);
        EXPECT_NEAR(a, b, 6) << "channel " << shift << ": the left edge is not the wall's colour";
    }
}

// The world view keeps at least the width a 9:16 screen shows, and its full height.
TEST_P(ScreenFit, WorldViewNeverNarrowerThanOnNineBySixteen) {
    Frames(2);
    const engine::Camera& camera = *engine::SceneManager::Current().activeScene()->mainCamera();
    const float halfWidth = camera.viewHalfHeight() * camera.aspect();
    EXPECT_GE(halfWidth, camera.orthographicSize * 9.0f / 16.0f - 1e-4f);
    EXPECT_GE(camera.viewHalfHeight(), camera.orthographicSize);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenFit,
                         testing::Values(ScreenSize{540, 960}, ScreenSize{400, 900}, ScreenSize{800, 600},
                                         ScreenSize{1080, 2340}, ScreenSize{1920, 1080}),
                         [](const testing::TestParamInfo<ScreenSize>& info) { return NameOf(info.param); });

}  // namespace
