#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/events/EventRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteArt.h"
#include "engine/scene/SceneManager.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SceneDrawer.h"

// Art that paints each sprite it knows in one flat colour, and knows nothing else (those sprites
// draw as plain boxes).
class FlatArt final : public engine::SpriteArtSource {
public:
    std::map<std::string, engine::Color> colours;
    mutable int draws = 0;

    bool Draw(const engine::Sprite& sprite, int pixelsPerUnit, engine::SpriteImage& out) const override {
        auto it = colours.find(sprite.name);
        if (it == colours.end()) return false;
        ++draws;
        out.width = static_cast<int>(sprite.size.x * static_cast<float>(pixelsPerUnit) + 0.5f);
        out.height = static_cast<int>(sprite.size.y * static_cast<float>(pixelsPerUnit) + 0.5f);
        const engine::Color c = it->second;
        auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.0f + 0.5f); };
        const std::uint32_t pixel = byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
        out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), pixel);
        return true;
    }
};

class SilentSynth final : public engine::ClipSynth {
public:
    bool Synthesize(const engine::AudioClip&, int, std::vector<std::int16_t>&) const override { return false; }
};

// An 8-bit colour read back from a picture.
struct Rgb {
    int r = 0, g = 0, b = 0;
    static Rgb Of(engine::Color c) {
        auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b)};
    }
    int DistanceTo(Rgb o) const { return std::max({std::abs(r - o.r), std::abs(g - o.g), std::abs(b - o.b)}); }
};

inline std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

// The desktop front end drawing offscreen into a small picture, with a scene the test builds.
// Checks that the test left every static event list empty.
class OffscreenFixture : public ::testing::Test {
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 400;

protected:
    void TearDown() override {
        frontEnd_.reset();
        engine_.reset();
        const auto leftovers = engine::EventRegistry::NonEmptyEventNames();
        std::string names;
        for (const auto& n : leftovers) names += n + " ";
        EXPECT_TRUE(leftovers.empty()) << "events still subscribed after the test: " << names;
        engine::EventRegistry::ClearAll();
    }

    // Starts the front end and loads a scene made by `build`.
    void Start(std::function<void(engine::Scene&)> build, int width = kWidth, int height = kHeight,
               platform::OverlayAdSettings ads = {}) {
        platform::sdl::FrontEndDef def;
        def.offscreen = true;
        def.core.ads = ads;
        def.window.width = width;
        def.window.height = height;
        def.core.playsUnfocused = playsUnfocused;
        def.core.watchOnly = watchOnly;
        def.prefsPath = prefsPath;
        frontEnd_.reset();
        engine_.reset();  // one engine at a time
        engine_ = std::make_unique<engine::Engine>();
        frontEnd_ = std::make_unique<platform::sdl::FrontEnd>(def, startArt ? *startArt : art, synth);
        ASSERT_TRUE(frontEnd_->ok()) << frontEnd_->error();
        auto& scenes = engine::SceneManager::Current();
        scenes.Register("DrawTest", std::move(build));
        ASSERT_TRUE(scenes.LoadSceneNow("DrawTest"));
    }

    platform::sdl::FrontEnd& frontEnd() { return *frontEnd_; }
    platform::FrontEndCore& core() { return frontEnd_->core(); }
    engine::Engine& engine() { return *engine_; }
    bool playsUnfocused = false;  // FrontEndDef::playsUnfocused of the next Start
    bool watchOnly = false;       // FrontEndDef::watchOnly of the next Start
    std::string prefsPath;        // FrontEndDef::prefsPath of the next Start
    const engine::SpriteArtSource* startArt = nullptr;  // the next Start's art instead of `art`

    // Runs frames of 1/40 s and draws the picture.
    void FramesAndDraw(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 40.0f);
        frontEnd_->DrawFrame();
    }

    // The drawn colour at engine pixel (x, y): origin bottom-left, y up.
    Rgb PixelAt(float x, float y) const {
        const platform::sdl::OffscreenTarget* target = frontEnd_->offscreen();
        const int px = static_cast<int>(x);
        const int py = target->height() - 1 - static_cast<int>(y);
        const Uint32 p = target->PixelAt(px, py);
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }

    FlatArt art;
    SilentSynth synth;
    engine::CapturingLogSink log;

private:
    std::unique_ptr<engine::Engine> engine_;  // made before the front end, gone after it
    std::unique_ptr<platform::sdl::FrontEnd> frontEnd_;
};
