#include "platform/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/common/ScreenPlacement.h"
#include "platform/sdl/PixelMath.h"
#include "platform/sdl/TintedCopy.h"
#include "platform/sdl/VisiblePart.h"

namespace platform::sdl {
namespace {

// Drawing art takes large scratch buffers that the allocator would otherwise keep for good;
// after the textures of a scene are made, the freed memory goes back to the system.
void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Tint(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Opaque art drawn at full alpha is copied rather than blended.
    SDL_SetTextureBlendMode(texture,
                            c.a == 255 && SpriteTextures::IsOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, const engine::SpriteArtSource& art, TextTextures& text)
    : renderer_(renderer), sprites_(renderer, art, IsSoftware(renderer)), text_(text) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_) {
        const Uint32 pixel = 0xFFFFFFFFu;
        SDL_UpdateTexture(white_, nullptr, &pixel, 4);
        SpriteTextures::MarkOpaque(white_);
    }
    placed_.reserve(512);
    ui_.reserve(256);
    touched_.reserve(kMaxPartialRects);
    lastTouched_.reserve(kMaxPartialRects);
}

SceneDrawer::~SceneDrawer() {
    if (white_) SDL_DestroyTexture(white_);
}

void SceneDrawer::Draw(int width, int height) {
    Prepare(width, height);
    Render();
}

void SceneDrawer::Prepare(int width, int height) {
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
    stats_ = {};

    if (restDue_) {
        restDue_ = false;
        ReleaseFreedMemory();
        sprites_.RasterizeDeferred(backgroundRaster_);
    }
    const bool warming = warm_;
    if (warm_) {
        // The sprites this frame draws are rasterized as it draws them; the others after it.
        warm_ = false;
        platform::DrawOrder::ForEachNamedSprite([this](const engine::Sprite& sprite) { sprites_.Defer(sprite); });
    }
    order_.Collect();

    const engine::Camera* camera = platform::DrawOrder::MainCamera();
    stats_.camera = camera != nullptr;
    // Placed first, so that the wipe knows which pixels an opaque picture covers anyway.
    placed_.clear();
    if (camera)
        for (const platform::DrawOrder::SpriteItem& item : order_.sprites()) {
            PlacedSprite p;
            if (PlaceSprite(item.look, *camera, p)) placed_.push_back(p);
        }
    stats_.sprites = static_cast<int>(placed_.size());
    background_ = camera ? ToSdlColor(camera->backgroundColor) : SDL_Color{0, 0, 0, 255};

    ui_.clear();
    platform::ForEachCanvasUi(order_, [&](const engine::GameObject& object, engine::Color tint, float scale) {
        PlaceImage(object, tint);
        PlaceText(object, tint, scale);
    });
    // The pictures of this frame are all picked: the caches count it as one where they were used.
    text_.EndFrame();
    const bool inBackground = sprites_.rasterizingInBackground();
    sprites_.EndFrame();
    if (inBackground && !sprites_.rasterizingInBackground()) ReleaseFreedMemory();
    restDue_ = warming;
}

void SceneDrawer::Render() {
    const PlacedSprite* base = Base();
    // The last frame's wipe list leaves out what its base covered: without a base now, all of it.
    if (lastBase_.texture && !base) invalid_ = true;
    const bool restore = base && base->picture.texture == lastBase_.texture && base->dst.x == lastBase_.dst.x &&
                         base->dst.y == lastBase_.dst.y && SameColor(base->tint, lastBase_.tint) && CanWipeByParts();
    Clear(background_, base != nullptr);
    std::size_t first = 0;
    if (base) {
        // Not recorded as touched: the next frame redraws only what lies over it.
        first = 1;
        SDL_Surface* surface = Target();
        SDL_RenderFlush(renderer_);
        const int x = static_cast<int>(base->dst.x), y = static_cast<int>(base->dst.y);
        if (restore) {
            for (const SDL_Rect& r : lastTouched_) CopyTintedOpaque(*base->picture.art, x, y, base->tint, surface, &r);
        } else {
            CopyTintedOpaque(*base->picture.art, x, y, base->tint, surface);
        }
        lastBase_ = {base->picture.texture, base->dst, base->tint};
    } else {
        lastBase_ = {};
    }
    for (std::size_t i = first; i < placed_.size(); ++i) DrawPlaced(placed_[i]);
    for (const UiItem& item : ui_) DrawUi(item);
    lastTouched_.swap(touched_);
    touched_.clear();
}

const SceneDrawer::PlacedSprite* SceneDrawer::Base() const {
    if (placed_.empty()) return nullptr;
    const PlacedSprite& p = placed_.front();
    SDL_Surface* surface = Target();
    if (!surface || !p.picture.exact || !p.picture.art || p.tint.a != 255 || !p.picture.texture ||
        !SpriteTextures::IsOpaque(p.picture.texture) || !CanCopyTintedInto(surface))
        return nullptr;
    const int x = static_cast<int>(p.dst.x), y = static_cast<int>(p.dst.y);
    const bool whole = static_cast<float>(x) == p.dst.x && static_cast<float>(y) == p.dst.y &&
                       p.dst.w == static_cast<float>(p.picture.art->width) &&
                       p.dst.h == static_cast<float>(p.picture.art->height);
    const bool covers = x <= 0 && y <= 0 && x + p.picture.art->width >= surface->w && y + p.picture.art->height >= surface->h;
    return whole && covers ? &p : nullptr;
}

bool SceneDrawer::SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool SceneDrawer::CanWipeByParts() const {
    SDL_Surface* surface = Target();
    return surface && !invalid_ && surface == lastTarget_ && surface->w == lastWidth_ && surface->h == lastHeight_ &&
           lastTouched_.size() < kMaxPartialRects;
}

void SceneDrawer::Describe(platform::FrameLook& look) const {
    look.Add(width_);
    look.Add(height_);
    look.Add(std::uint64_t{background_.r} | std::uint64_t{background_.g} << 8 | std::uint64_t{background_.b} << 16);
    look.Add(static_cast<std::uint64_t>(placed_.size()));
    for (const PlacedSprite& p : placed_) {
        // The sprite and its size too: a sprite registered again with another size is drawn
        // again, maybe into a texture at the same address.
        look.Add(p.sprite);
        look.Add(p.sprite->size.x);
        look.Add(p.sprite->size.y);
        look.Add(p.picture.texture);
        look.Add(static_cast<std::uint64_t>(p.picture.exact) | static_cast<std::uint64_t>(p.flip) << 1);
        look.Add(p.dst.x);
        look.Add(p.dst.y);
        look.Add(p.dst.w);
        look.Add(p.dst.h);
        look.Add(p.angle);
        look.Add(platform::Rgba{p.tint.r, p.tint.g, p.tint.b, p.tint.a});
    }
    look.Add(static_cast<std::uint64_t>(ui_.size()));
    for (const UiItem& item : ui_) {
        look.Add(item.texture);
        look.Add(static_cast<std::uint64_t>(item.label) | static_cast<std::uint64_t>(item.linear) << 1);
        look.Add(item.text);
        look.Add(item.dst.x);
        look.Add(item.dst.y);
        look.Add(item.dst.w);
        look.Add(item.dst.h);
        look.Add(platform::Rgba{item.color.r, item.color.g, item.color.b, item.color.a});
    }
}

bool SceneDrawer::PlaceSprite(const platform::SpriteLook& r, const engine::Camera& camera, PlacedSprite& out) {
    platform::ScreenSprite placed;
    if (!platform::PlaceSprite(r, camera, width_, height_, placed)) return false;
    const engine::Sprite& sprite = *r.sprite;
    out.sprite = &sprite;
    out.tint = ToSdlColor(placed.tint);
    const float cx = placed.cx, cy = placed.cy, reach = placed.reach;
    const float dw = placed.w, dh = placed.h;
    out.dst = {placed.x, placed.y, dw, dh};
    out.flip = SDL_FLIP_NONE;
    if (placed.flipX) out.flip |= SDL_FLIP_HORIZONTAL;
    if (placed.flipY) out.flip |= SDL_FLIP_VERTICAL;
    out.angle = placed.angle;

    const SpritePlacement placement{static_cast<int>(dw), static_cast<int>(dh), out.angle,
                                    (out.flip & SDL_FLIP_HORIZONTAL) != 0, (out.flip & SDL_FLIP_VERTICAL) != 0};
    out.picture = sprites_.Pick(sprite, placement);
    if (out.picture.exact && out.angle != 0.0f) {
        // A turned picture fills the box around the turned sprite.
        const auto pw = static_cast<float>(out.picture.width), ph = static_cast<float>(out.picture.height);
        out.dst = {std::round(cx - 0.5f * pw), std::round(cy - 0.5f * ph), pw, ph};
    }
    out.reach = {cx - reach, cy - reach, 2.0f * reach, 2.0f * reach};
    return true;
}

void SceneDrawer::DrawPlaced(const PlacedSprite& p) {
    SDL_Texture* texture = p.picture.texture ? p.picture.texture : white_;
    if (!texture) return;
    Tint(texture, p.tint);
    if (p.picture.exact) {
        DrawExact(p.picture, p.dst, p.tint);
    } else if (p.angle == 0.0f && p.flip == SDL_FLIP_NONE) {
        if (!VisiblePart::IsHuge(p.dst, width_, height_)) {
            SDL_RenderCopyF(renderer_, texture, nullptr, &p.dst);
        } else {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            const VisiblePart part = VisiblePart::Of(tw, th, p.dst, width_, height_);
            if (!part.visible) return;
            SDL_RenderCopyF(renderer_, texture, part.clipped ? &part.source : nullptr,
                            part.clipped ? &part.target : &p.dst);
        }
        Touched(p.dst);
    } else {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &p.dst, p.angle, nullptr, static_cast<SDL_RendererFlip>(p.flip));
        Touched(p.reach);  // any turn stays within
    }
}

void SceneDrawer::DrawExact(const SpritePicture& picture, const SDL_FRect& box, SDL_Color tint) {
    Touched(box);
    if (picture.art && tint.a == 255 && SpriteTextures::IsOpaque(picture.texture) && CopyTinted(*picture.art, box, tint))
        return;
    const SDL_Rect& core = picture.core;
    if (tint.a != 255 || core.w * core.h < kCopiedCore) {
        SDL_RenderCopyF(renderer_, picture.texture, nullptr, &box);
        return;
    }
    // The edges blended, the opaque core copied (several times cheaper in software).
    const int w = picture.width, h = picture.height;
    const SDL_Rect edges[4] = {{0, 0, w, core.y},
                               {0, core.y + core.h, w, h - core.y - core.h},
                               {0, core.y, core.x, core.h},
                               {core.x + core.w, core.y, w - core.x - core.w, core.h}};
    auto place = [&](const SDL_Rect& r) {
        return SDL_FRect{box.x + static_cast<float>(r.x), box.y + static_cast<float>(r.y), static_cast<float>(r.w),
                         static_cast<float>(r.h)};
    };
    for (const SDL_Rect& e : edges) {
        if (e.w <= 0 || e.h <= 0) continue;
        const SDL_FRect to = place(e);
        SDL_RenderCopyF(renderer_, picture.texture, &e, &to);
    }
    // A texture's blend mode is read when the queued copies run: flush around the change.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    const SDL_FRect to = place(core);
    SDL_RenderCopyF(renderer_, picture.texture, &core, &to);
    SDL_RenderFlush(renderer_);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
}

bool SceneDrawer::CopyTinted(const engine::SpriteImage& art, const SDL_FRect& box, SDL_Color tint) {
    SDL_Surface* surface = Target();
    const int x = static_cast<int>(box.x), y = static_cast<int>(box.y);
    if (!surface || static_cast<float>(x) != box.x || static_cast<float>(y) != box.y ||
        box.w != static_cast<float>(art.width) || box.h != static_cast<float>(art.height))
        return false;
    SDL_RenderFlush(renderer_);  // what is queued lands first, as it was asked for first
    return CopyTintedOpaque(art, x, y, tint, surface);
}

// `tint` is what everything from `object` down is multiplied by: the alphas of the UI groups
// above, and the state tints of the selectables above (a button that cannot be pressed is
// drawn dimmed, its icon and caption with it).
void SceneDrawer::PlaceImage(const engine::GameObject& object, engine::Color tint) {
    const auto* image = object.GetComponent<engine::Image>();
    if (!image || !image->enabled()) return;
    const SDL_Color color = ToSdlColor(Multiply(image->color, tint));
    if (color.a == 0) return;
    const SDL_FRect area = ToSdlRect(object.GetComponent<engine::RectTransform>()->ScreenRect(), height_);
    // Whole pixels, as for sprites.
    const SDL_FRect dst{std::round(area.x), std::round(area.y), std::round(area.w), std::round(area.h)};
    if (dst.w <= 0.0f || dst.h <= 0.0f || dst.x >= width_ || dst.y >= height_ || dst.x + dst.w <= 0.0f ||
        dst.y + dst.h <= 0.0f)
        return;
    SDL_Texture* texture = nullptr;
    if (image->sprite)
        texture = sprites_.Pick(*image->sprite, {static_cast<int>(dst.w), static_cast<int>(dst.h)}).texture;
    ui_.push_back({texture, dst, color, {}, false, false});
    ++stats_.images;
}

void SceneDrawer::PlaceText(const engine::GameObject& object, engine::Color tint, float canvasScale) {
    const auto* label = object.GetComponent<engine::Text>();
    if (!label || !label->enabled() || label->text.empty()) return;
    const SDL_Color color = ToSdlColor(Multiply(label->color, tint));
    if (color.a == 0) return;

    platform::ScreenLabel placed;
    if (!platform::PlaceLabel(object, canvasScale, height_, placed)) return;
    const int pixelSize = placed.pixelSize;
    const TextTexture& rendered = text_.Get(label->text, pixelSize, pixelSize >= kBoldFromPixels, label->alignment);
    if (!rendered.texture) return;
    const engine::Rect box = platform::LabelBox(object, placed, static_cast<float>(rendered.width),
                                                static_cast<float>(rendered.height));
    ui_.push_back({rendered.texture, {box.x, box.y, box.width, box.height}, color, label->text, true, placed.asRendered});
    ++stats_.texts;
}

void SceneDrawer::DrawUi(const UiItem& item) {
    if (item.label) {
        Tint(item.texture, item.color);
        // A label being scaled (a pop, a pulse) changes size every frame; in software, smooth
        // scaling costs a stretch into a new picture per draw, so it is scaled by nearest pixels.
        if (sprites_.exactPictures())
            SDL_SetTextureScaleMode(item.texture, item.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_RenderCopyF(renderer_, item.texture, nullptr, &item.dst);
    } else if (item.texture) {
        Tint(item.texture, item.color);
        SDL_RenderCopyF(renderer_, item.texture, nullptr, &item.dst);
    } else {
        Fill(item.dst, item.color);
    }
    Touched(item.dst);
}

void SceneDrawer::SetSoftwareTarget(SDL_Window* window, SDL_Surface* surface) {
    targetWindow_ = window;
    targetSurface_ = surface;
}

void SceneDrawer::Clear(SDL_Color color, bool covered) {
    color.a = 255;
    SDL_Surface* surface = Target();
    // In software, the pixels the last frame left untouched still show the background; when
    // nothing else has drawn since and the background is the same, only what it drew is wiped.
    const bool partial = CanWipeByParts() && color.r == lastBackground_.r && color.g == lastBackground_.g &&
                         color.b == lastBackground_.b;
    lastTarget_ = surface;
    lastBackground_ = color;
    lastWidth_ = surface ? surface->w : 0;
    lastHeight_ = surface ? surface->h : 0;
    invalid_ = false;
    if (covered) return;  // a base hides the background everywhere
    if (partial) {
        const SDL_Rect covered = LargestOpaqueCover();
        for (const SDL_Rect& r : lastTouched_) {
            // What an opaque picture of this frame covers need not be wiped.
            SDL_Rect pieces[4];
            const int n = Subtract(r, covered, pieces);
            for (int i = 0; i < n; ++i)
                FillTarget({static_cast<float>(pieces[i].x), static_cast<float>(pieces[i].y),
                            static_cast<float>(pieces[i].w), static_cast<float>(pieces[i].h)},
                           color);
        }
        return;
    }
    if (!FillTarget({0.0f, 0.0f, width_, height_}, color)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
        SDL_RenderClear(renderer_);
    }
}

void SceneDrawer::Touched(const SDL_FRect& area) {
    if (!lastTarget_) return;  // only a software target is wiped by parts
    const int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(area.y)));
    const int x1 = std::min(lastWidth_, static_cast<int>(std::ceil(area.x + area.w)));
    const int y1 = std::min(lastHeight_, static_cast<int>(std::ceil(area.y + area.h)));
    if (x0 >= x1 || y0 >= y1) return;
    if (touched_.size() < kMaxPartialRects) touched_.push_back({x0, y0, x1 - x0, y1 - y0});
    else invalid_ = true;  // too much to track: the next frame is wiped whole
}

void SceneDrawer::Invalidate() { invalid_ = true; }

SDL_Rect SceneDrawer::LargestOpaqueCover() const {
    SDL_Rect best{0, 0, 0, 0};
    for (const PlacedSprite& p : placed_) {
        if (p.picture.exact && p.tint.a == 255 && p.picture.texture && SpriteTextures::IsOpaque(p.picture.texture)) {
            // An opaque picture is copied whole.
            if (p.picture.width * p.picture.height > best.w * best.h)
                best = {static_cast<int>(p.dst.x), static_cast<int>(p.dst.y), p.picture.width, p.picture.height};
            continue;
        }
        const SDL_Rect& core = p.picture.core;
        if (!p.picture.exact || p.tint.a != 255 || core.w * core.h < kCopiedCore || core.w * core.h <= best.w * best.h)
            continue;
        best = {static_cast<int>(p.dst.x) + core.x, static_cast<int>(p.dst.y) + core.y, core.w, core.h};
    }
    return best;
}

int SceneDrawer::Subtract(const SDL_Rect& r, const SDL_Rect& hole, SDL_Rect out[4]) {
    SDL_Rect overlap;
    if (hole.w <= 0 || !SDL_IntersectRect(&r, &hole, &overlap)) {
        out[0] = r;
        return 1;
    }
    int n = 0;
    auto add = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0) out[n++] = {x, y, w, h};
    };
    add(r.x, r.y, r.w, overlap.y - r.y);                                              // above
    add(r.x, overlap.y + overlap.h, r.w, r.y + r.h - overlap.y - overlap.h);          // below
    add(r.x, overlap.y, overlap.x - r.x, overlap.h);                                  // left
    add(overlap.x + overlap.w, overlap.y, r.x + r.w - overlap.x - overlap.w, overlap.h);  // right
    return n;
}

SDL_Surface* SceneDrawer::Target() const {
    return targetSurface_ ? targetSurface_ : targetWindow_ ? SDL_GetWindowSurface(targetWindow_) : nullptr;
}

void SceneDrawer::Fill(const SDL_FRect& rect, SDL_Color color) {
    if (FillTarget(rect, color)) return;
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

bool SceneDrawer::FillTarget(const SDL_FRect& rect, SDL_Color color) {
    SDL_Surface* surface = Target();
    // Four bytes a pixel, one channel a byte (any order): every 32-bit layout SDL draws into.
    if (!surface || surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
    const int x0 = std::max(0, static_cast<int>(std::lround(rect.x)));
    const int y0 = std::max(0, static_cast<int>(std::lround(rect.y)));
    const int x1 = std::min(surface->w, static_cast<int>(std::lround(rect.x + rect.w)));
    const int y1 = std::min(surface->h, static_cast<int>(std::lround(rect.y + rect.h)));
    if (x0 >= x1 || y0 >= y1) return true;
    SDL_RenderFlush(renderer_);  // what is queued lands first, as it was asked for first
    auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y0) * surface->pitch;
    if (color.a == 255) {
        const Uint32 pixel = SDL_MapRGBA(surface->format, color.r, color.g, color.b, 255);
        for (int y = y0; y < y1; ++y, row += surface->pitch) std::fill_n(reinterpret_cast<Uint32*>(row) + x0, x1 - x0, pixel);
        return true;
    }
    // dst = (dst * (256 - a) + colour * a) / 256 per byte, two bytes at a time (the first and
    // third channels in one word, the second in another); the fourth byte is kept.
    const Uint32 mapped = SDL_MapRGB(surface->format, color.r, color.g, color.b);
    const Uint32 a = color.a + (color.a >> 7);  // 0..256
    const Uint32 keep = 256 - a;
    const Uint32 addOuter = (mapped & 0x00FF00FFu) * a;
    const Uint32 addMiddle = (mapped & 0x0000FF00u) * a;
    for (int y = y0; y < y1; ++y, row += surface->pitch) {
        Uint32* p = reinterpret_cast<Uint32*>(row);
        for (int x = x0; x < x1; ++x) {
            const Uint32 d = p[x];
            const Uint32 outer = (((d & 0x00FF00FFu) * keep + addOuter) >> 8) & 0x00FF00FFu;
            const Uint32 middle = (((d & 0x0000FF00u) * keep + addMiddle) >> 8) & 0x0000FF00u;
            p[x] = (d & 0xFF000000u) | outer | middle;
        }
    }
    return true;
}

}  // namespace platform::sdl
