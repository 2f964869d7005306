#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/SpriteArt.h"
#include "platform/sdl/BackgroundRaster.h"
#include "platform/sdl/SpriteResample.h"

namespace platform::sdl {

// A sprite's picture ready to draw. An exact picture already has the asked size, mirroring and
// turn, and is drawn unturned and unscaled into a `width` x `height` box on the sprite's centre.
struct SpritePicture {
    SDL_Texture* texture = nullptr;  // null: no art (draw a plain box)
    bool exact = false;
    int width = 0;   // exact pictures only: the box, pixels
    int height = 0;
    SDL_Rect core{0, 0, 0, 0};  // exact pictures only: a part with no transparent pixel, in the box
    const engine::SpriteImage* art = nullptr;  // an exact picture that is the art itself: its pixels
};

// The textures of sprites. Each sprite's art is rasterized from the art source the first time
// the sprite is drawn, at kPixelsPerUnit (less for a sprite so large that a side would pass
// kMaxSide pixels), and kept for the renderer's life. Sprites that will be drawn later can be
// deferred and then rasterized together, here or on a background thread (RasterizeDeferred).
//
// With exact pictures on (for the software renderer, which scales and turns slowly and with
// an allocation per draw), a sprite asked for at the same size, mirroring and turn in
// kSteadyFrames frames running also gets a picture made for exactly that, which is then drawn
// 1:1. Sprites whose size or turn is animating keep using the scaled texture. The art stays in
// memory to make pictures from; pictures and rasterized textures not drawn for kIdleFrames
// frames are let go (and made again when needed).
class SpriteTextures {
public:
    static constexpr int kPixelsPerUnit = 100;
    static constexpr int kMaxSide = 2048;             // pixels
    static constexpr std::uint32_t kSteadyFrames = 10;
    static constexpr std::uint32_t kIdleFrames = 240;
    static constexpr std::size_t kPicturesPerSprite = 6;

    SpriteTextures(SDL_Renderer* renderer, const engine::SpriteArtSource& art, bool exactPictures = false);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The rasterized texture of `sprite`, or null when the source has no art for it. A sprite
    // registered again with another size is drawn again.
    SDL_Texture* Get(const engine::Sprite& sprite);
    // Rasterizes `sprite` now unless it already is (so that its first draw does not wait).
    void Prepare(const engine::Sprite& sprite) { EntryFor(sprite); }
    // Notes `sprite` for the next RasterizeDeferred unless it is rasterized already.
    void Defer(const engine::Sprite& sprite);
    // Rasterizes the deferred sprites that are not yet: now, or on a background thread whose
    // pictures EndFrame takes in as they are done (a sprite drawn before its picture is in
    // waits for it, or is rasterized at once if the thread has not begun it).
    void RasterizeDeferred(bool inBackground);
    // Whether the background thread still has pictures to make or hand in.
    bool rasterizingInBackground() const { return background_.active(); }
    // What to draw for `sprite` placed as `placement` says: an exact picture when one is made
    // (or due now), else the rasterized texture for the renderer to place.
    SpritePicture Pick(const engine::Sprite& sprite, const SpritePlacement& placement);
    // Marks the end of a drawn frame; takes in the background thread's finished pictures and
    // lets idle pictures go now and then.
    void EndFrame();
    // The resolution a sprite of that size is rasterized at (pixels per unit).
    static int PixelsPerUnitFor(engine::Vec2 size);
    // Draws a sprite's art at that resolution and bleeds its colour into the transparent
    // pixels; touches nothing but its arguments (safe on any thread, given the art source is).
    static void DrawArt(const engine::SpriteArtSource& art, const engine::Sprite& sprite, RasterizedArt& out);
    // `picture` mirrored left to right, as the picture of a sprite of `size`. For a sprite
    // whose art is another's mirror image (SpriteArtSource::MirrorOf) this is exactly what
    // DrawArt gives (the colour bleed is the same either way round).
    static void Mirror(const engine::SpriteImage& picture, engine::Vec2 size, RasterizedArt& out);

    bool exactPictures() const { return exact_; }
    // Whether a texture holds no transparent pixel (so it may be copied instead of blended).
    static bool IsOpaque(SDL_Texture* texture);
    static void MarkOpaque(SDL_Texture* texture);
    // Sprites rasterized so far (those without art included), and exact pictures made so far.
    int rasterizedCount() const { return rasterized_; }
    int exactCount() const { return exactMade_; }

private:
    struct Exact {
        SpritePlacement placement;
        SDL_Texture* texture = nullptr;  // null while only asked for
        int width = 0;
        int height = 0;
        SDL_Rect core{0, 0, 0, 0};
        std::uint32_t firstAsked = 0;    // first frame of the current run of asks
        std::uint32_t lastAsked = 0;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;    // with exact pictures: made when needed, let go when idle
        engine::Vec2 size;                 // the sprite's size when it was drawn
        engine::SpriteImage art;           // kept only when exact pictures are on
        std::vector<Exact> exacts;
        std::uint32_t textureUsed = 0;     // last frame the rasterized texture was drawn
    };
    Entry& EntryFor(const engine::Sprite& sprite);
    // The sprite's entry made ready for a new picture (an old one let go).
    Entry& FreshEntry(const engine::Sprite& sprite);
    SDL_Texture* Texture(Entry& entry);
    // Puts rasterized art into the entry: kept as it is, or made into the texture.
    void Adopt(const engine::Sprite& sprite, Entry& entry, RasterizedArt& art);
    void TakeInBackgroundPictures();
    // Mirrors the kept picture of the sprite `sprite` is the mirror image of; false when
    // there is none (or pictures are not kept).
    bool MirrorKept(const engine::Sprite& sprite, RasterizedArt& out) const;
    SDL_Texture* MakeTexture(const engine::SpriteImage& image);
    void Release(Entry& entry);

    SDL_Renderer* renderer_;
    const engine::SpriteArtSource& art_;
    bool exact_;
    std::unordered_map<const engine::Sprite*, Entry> entries_;
    std::vector<const engine::Sprite*> deferred_;
    BackgroundRaster background_;
    engine::SpriteImage scratch_;
    std::vector<std::uint32_t> converted_;  // pixels in the texture's layout, on their way in
    std::uint32_t frame_ = 1;
    int rasterized_ = 0;
    int exactMade_ = 0;
};

// The largest part of `image` found by trimming whole rows and columns off its edges until no
// transparent pixel is left; empty when that leaves nothing.
SDL_Rect OpaqueCore(const engine::SpriteImage& image);

// Gives fully transparent pixels the colour of an opaque neighbour (a few passes), so that
// filtering at a shape's edge blends towards the shape's own colour instead of black.
void BleedColourIntoTransparent(engine::SpriteImage& image, int passes = 2);

}  // namespace platform::sdl
