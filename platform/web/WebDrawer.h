#pragma once
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/SpriteArt.h"
#include "platform/common/DrawOrder.h"

namespace engine {
class GameObject;
}

namespace platform::web {

// Draws what the scenes show on the page's canvas, in the order of platform::DrawOrder, as the
// desktop does: the camera's background, world sprites through the orthographic camera, then
// the UI with the alpha of its groups. Each sprite's art is rasterized once by the art source
// at kPixelsPerUnit (less for a sprite whose side would pass kMaxSide pixels) and kept by the
// page as a picture; the canvas scales and turns it. A newly loaded scene's first frame
// rasterizes only the sprites it draws, so that it is on screen soon; every other sprite its
// objects name (inactive panels included) is rasterized in the frames after it, a few
// milliseconds a frame (kRasterBudgetMs, at least one sprite), before a panel needs it.
class WebDrawer {
public:
    static constexpr int kPixelsPerUnit = 100;
    static constexpr int kMaxSide = 2048;
    static constexpr int kBoldFromPixels = 24;  // labels this tall or taller use the bold face
    static constexpr double kRasterBudgetMs = 4.0;  // a frame's time for sprites not yet needed

    explicit WebDrawer(const engine::SpriteArtSource& art) : art_(art) {}

    void Draw(int width, int height);
    void SceneLoaded() { warm_ = true; }
    int rasterizedCount() const { return static_cast<int>(pictures_.size()); }
    // Sprites of the scenes still to be rasterized ahead of their first draw.
    int deferredCount() const { return static_cast<int>(deferred_.size()); }

private:
    // The page's picture of `sprite`, rasterized now if it is new; 0 without art.
    int Picture(const engine::Sprite& sprite);
    // Rasterizes deferred sprites for up to kRasterBudgetMs (at least one).
    void RasterizeDeferred();
    void DrawImage(const engine::GameObject& object, engine::Color tint);
    void DrawText(const engine::GameObject& object, engine::Color tint, float canvasScale);

    struct Entry {
        int id = 0;
        engine::Vec2 size;  // the sprite's size when it was rasterized
    };
    const engine::SpriteArtSource& art_;
    platform::DrawOrder order_;
    std::unordered_map<const engine::Sprite*, Entry> pictures_;
    std::vector<const engine::Sprite*> deferred_;
    engine::SpriteImage scratch_;
    int nextId_ = 1;
    bool warm_ = true;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

}  // namespace platform::web
