/*
 * Turns the scenes into one frame of calls to the page's canvas. Draw collects the draw order,
 * opens the frame, places and draws the world sprites, then walks the UI and draws an object's
 * image before its label. Both kinds of picture go through Picture, which hands the page the
 * pixels once and afterwards just an id. Draw stores the frame's size first, because the image and
 * label steps read it. It leaves the frame open for its caller to end.
 */
#include "platform/web/WebDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/common/ScreenPlacement.h"
#include "platform/web/Bridge.h"

namespace platform::web {
namespace {

struct Bytes {
    int r, g, b, a;
};

Bytes ToBytes(engine::Color c) {
    return {platform::ColourByte(c.r), platform::ColourByte(c.g), platform::ColourByte(c.b), platform::ColourByte(c.a)};
}

}  // namespace

// The cache is keyed by the sprite's address and checked against its size, so a resized sprite is
// rasterized again. A sprite whose art fails is stored too, with id 0, and is not tried again
// while its size stays the same.
int WebDrawer::Picture(const engine::Sprite& sprite) {
    auto it = pictures_.find(&sprite);
    if (it != pictures_.end() && it->second.size == sprite.size) return it->second.id;
    Entry entry;
    entry.size = sprite.size;
    int ppu = kPixelsPerUnit;
    const float side = std::max(sprite.size.x, sprite.size.y);
    // A side of 40 units would need 4000 pixels at 100 a unit, so the scale drops to 2048 / 40 =
    // 51 and the side to 2040. It never goes below 1.
    if (side * static_cast<float>(ppu) > static_cast<float>(kMaxSide))
        ppu = std::max(1, static_cast<int>(static_cast<float>(kMaxSide) / side));
    scratch_.pixels.clear();
    // The page gets a bare pointer and two sizes, so the pixel count must match their product.
    if (art_.Draw(sprite, ppu, scratch_) && scratch_.width > 0 && scratch_.height > 0 &&
        scratch_.pixels.size() == static_cast<std::size_t>(scratch_.width) * static_cast<std::size_t>(scratch_.height)) {
        // A resized sprite keeps its page id, so its new pixels go under the same number. New ids
        // start at 1, which leaves 0 to mean no picture.
        entry.id = it != pictures_.end() && it->second.id ? it->second.id : nextId_++;
        sf_sprite_create(entry.id, scratch_.pixels.data(), scratch_.width, scratch_.height);
    }
    pictures_[&sprite] = entry;
    return entry.id;
}

void WebDrawer::RasterizeDeferred() {
    const double start = sf_now_ms();
    while (!deferred_.empty()) {
        const engine::Sprite* sprite = deferred_.back();
        deferred_.pop_back();
        const auto it = pictures_.find(sprite);
        if (it != pictures_.end() && it->second.size == sprite->size) continue;  // drawn meanwhile
        Picture(*sprite);
        // The clock is read after the work, so one slow sprite still gets done and the list
        // shrinks in each such frame.
        if (sf_now_ms() - start >= kRasterBudgetMs) break;
    }
}

void WebDrawer::Draw(int width, int height) {
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
    if (warm_) {
        // This frame rasterizes what it draws; the rest waits for the frames after it.
        warm_ = false;
        deferred_.clear();
        platform::DrawOrder::ForEachNamedSprite([this](const engine::Sprite& sprite) { deferred_.push_back(&sprite); });
        std::reverse(deferred_.begin(), deferred_.end());  // taken from the back: in the scenes' order
    } else if (!deferred_.empty()) {
        RasterizeDeferred();
    }
    order_.Collect();
    const engine::Camera* camera = platform::DrawOrder::MainCamera();
    // Without a camera the frame is cleared to black and no world sprite is drawn, but the UI
    // still is.
    const Bytes bg = camera ? ToBytes(camera->backgroundColor) : Bytes{0, 0, 0, 255};
    sf_frame_begin(bg.r, bg.g, bg.b);
    if (camera)
        for (const platform::DrawOrder::SpriteItem& item : order_.sprites()) {
            platform::ScreenSprite s;
            if (!platform::PlaceSprite(item.look, *camera, width_, height_, s)) continue;
            const Bytes t = ToBytes(s.tint);
            sf_draw_sprite(Picture(*item.look.sprite), s.x, s.y, s.w, s.h, s.angle, s.flipX, s.flipY, t.r, t.g,
                           t.b, t.a);
        }
    platform::ForEachCanvasUi(order_, [&](const engine::GameObject& object, engine::Color tint, float scale) {
        DrawImage(object, tint);
        DrawText(object, tint, scale);
    });
}

void WebDrawer::DrawImage(const engine::GameObject& object, engine::Color tint) {
    const auto* image = object.GetComponent<engine::Image>();
    if (!image || !image->enabled()) return;
    const Bytes t = ToBytes(platform::Multiply(image->color, tint));
    if (t.a == 0) return;
    const engine::Rect area =
        platform::TopDown(object.GetComponent<engine::RectTransform>()->ScreenRect(), height_);
    const float x = std::round(area.x), y = std::round(area.y), w = std::round(area.width), h = std::round(area.height);
    // Tested after rounding: a width of 0.4 becomes 0 and is skipped, as is an image that just
    // touches an edge from outside.
    if (w <= 0.0f || h <= 0.0f || x >= width_ || y >= height_ || x + w <= 0.0f || y + h <= 0.0f) return;
    // Id 0 means no sprite or no art for it; either way the area is filled with the plain colour.
    const int id = image->sprite ? Picture(*image->sprite) : 0;
    if (id)
        sf_draw_sprite(id, x, y, w, h, 0.0f, 0, 0, t.r, t.g, t.b, t.a);
    else
        sf_fill(x, y, w, h, t.r, t.g, t.b, t.a);
}

void WebDrawer::DrawText(const engine::GameObject& object, engine::Color tint, float canvasScale) {
    const auto* label = object.GetComponent<engine::Text>();
    if (!label || !label->enabled() || label->text.empty()) return;
    const Bytes t = ToBytes(platform::Multiply(label->color, tint));
    if (t.a == 0) return;
    platform::ScreenLabel placed;
    if (!platform::PlaceLabel(object, canvasScale, height_, placed) || placed.pixelSize <= 0) return;
    const int bold = placed.pixelSize >= kBoldFromPixels ? 1 : 0;
    const int length = static_cast<int>(label->text.size());
    const int packed = sf_text_size(label->text.data(), length, placed.pixelSize, bold);
    // The page packs both sizes into one int, width * 65536 + height: 7864350 is 120 wide and 30
    // high.
    const auto rw = static_cast<float>(packed / 65536), rh = static_cast<float>(packed % 65536);
    if (rw <= 0.0f || rh <= 0.0f) return;
    const engine::Rect box = platform::LabelBox(object, placed, rw, rh);
    const int align = label->alignment == engine::TextAlignment::Left ? 0
                      : label->alignment == engine::TextAlignment::Right ? 2
                                                                          : 1;
    sf_draw_text(label->text.data(), length, placed.pixelSize, bold, align, rw, rh, box.x, box.y, box.width,
                 box.height, t.r, t.g, t.b, t.a);
}

}  // namespace platform::web
