/*
 * Rasterizes each sprite's art once per size, keeps the result in entries_ and hands out textures
 * for it. Get, Prepare and Pick go through EntryFor, which returns a current entry or fills one
 * from a background picture, a mirrored kept picture or a fresh drawing, in that order. In exact
 * mode the pixels are kept and Texture makes the texture on demand; otherwise Adopt makes it at
 * once. Pick adds resampled pictures for placements that hold still. Ages are counted in frame_,
 * so EndFrame must run once per drawn frame, and the renderer must outlive the object.
 */
#include "platform/sdl/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace platform::sdl {
namespace {

// Angles are compared as plain numbers: 45 and 45.005 share a picture, while 0 and 360 count as
// different placements.
bool SamePlacement(const SpritePlacement& a, const SpritePlacement& b) {
    return a.width == b.width && a.height == b.height && a.flipX == b.flipX && a.flipY == b.flipY &&
           std::fabs(a.angle - b.angle) < 0.01f;
}

bool Opaque(const engine::SpriteImage& image) {
    return std::all_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0xFF; });
}

// Only the address is used, as a distinct tag; the value is never read.
char g_opaqueMarker;  // the user data of opaque textures

}  // namespace

bool SpriteTextures::IsOpaque(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) == &g_opaqueMarker; }

void SpriteTextures::MarkOpaque(SDL_Texture* texture) { SDL_SetTextureUserData(texture, &g_opaqueMarker); }

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const engine::SpriteArtSource& art, bool exactPictures)
    : renderer_(renderer), art_(art), exact_(exactPictures), background_(art, &SpriteTextures::DrawArt) {}

SpriteTextures::~SpriteTextures() {
    // Stopped before anything is torn down, since background drawing goes through DrawArt and the
    // art source.
    background_.Stop();
    for (auto& [sprite, entry] : entries_) Release(entry);
}

// Leaves entry.size as it was: callers of FreshEntry go on to Adopt, which writes the new one.
void SpriteTextures::Release(Entry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    for (Exact& e : entry.exacts)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entry.exacts.clear();
}

SpriteTextures::Entry& SpriteTextures::EntryFor(const engine::Sprite& sprite) {
    auto it = entries_.find(&sprite);
    // The recorded size is the whole test of being current, so a sprite without art is also found
    // here and is not asked for again.
    if (it != entries_.end() && it->second.size == sprite.size) return it->second;
    RasterizedArt art;
    // A background picture of another size is passed over, and the mirror or DrawArt overwrites
    // it.
    if ((!background_.Take(&sprite, art) || art.size != sprite.size) && !MirrorKept(sprite, art))
        DrawArt(art_, sprite, art);
    Entry& entry = FreshEntry(sprite);
    Adopt(sprite, entry, art);
    return entry;
}

SpriteTextures::Entry& SpriteTextures::FreshEntry(const engine::Sprite& sprite) {
    auto it = entries_.find(&sprite);
    if (it == entries_.end()) {
        it = entries_.emplace(&sprite, Entry{}).first;
        // Pick erases a picture before adding one past this limit, so its push_back never has to
        // reallocate.
        it->second.exacts.reserve(kPicturesPerSprite);
    } else {
        Release(it->second);
    }
    return it->second;
}

void SpriteTextures::Defer(const engine::Sprite& sprite) {
    const auto it = entries_.find(&sprite);
    if (it != entries_.end() && it->second.size == sprite.size) return;
    // Sprites are held by address, each once, and must stay alive until the list has been worked
    // through.
    if (std::find(deferred_.begin(), deferred_.end(), &sprite) == deferred_.end()) deferred_.push_back(&sprite);
}

void SpriteTextures::RasterizeDeferred(bool inBackground) {
    // Whatever an earlier background run finished is taken in; the rest is asked for again.
    TakeInBackgroundPictures();
    std::vector<const engine::Sprite*> due;
    // Leaves deferred_ empty, so later calls to Defer start a new list.
    due.swap(deferred_);
    due.erase(std::remove_if(due.begin(), due.end(),
                             [this](const engine::Sprite* s) {
                                 // A sprite may have been drawn, or its background picture taken
                                 // in, since it was deferred.
                                 const auto it = entries_.find(s);
                                 return it != entries_.end() && it->second.size == s->size;
                             }),
              due.end());
    if (inBackground) {
        background_.Start(due);
        return;
    }
    background_.Stop();
    for (const engine::Sprite* sprite : due) Prepare(*sprite);
}

SDL_Texture* SpriteTextures::Get(const engine::Sprite& sprite) { return Texture(EntryFor(sprite)); }

SDL_Texture* SpriteTextures::Texture(Entry& entry) {
    // Applies in exact mode, on first use or after EndFrame let the texture go. Without exact
    // pictures entry.art is empty, so this returns what Adopt made, or null.
    if (!entry.texture && !entry.art.pixels.empty()) entry.texture = MakeTexture(entry.art);
    entry.textureUsed = frame_;
    return entry.texture;
}

// The largest side sets the resolution for both axes. A size of 30 x 10 would need 3000 pixels at
// 100 per unit, so it gets 2048 / 30 = 68, giving 2040 x 680. A zero size never reaches the
// division, and the result is at least 1.
int SpriteTextures::PixelsPerUnitFor(engine::Vec2 size) {
    const float largest = std::max(size.x, size.y);
    int ppu = kPixelsPerUnit;
    if (largest * static_cast<float>(ppu) > static_cast<float>(kMaxSide))
        ppu = std::max(1, static_cast<int>(static_cast<float>(kMaxSide) / largest));
    return ppu;
}

// Leaves one of three results in `out`: neither flag set when the source has no art, `empty` when
// it drew but gave too few pixels or no area, and `drawn` when the picture is usable. The size is
// set in each case, because EntryFor and Adopt rely on it.
void SpriteTextures::DrawArt(const engine::SpriteArtSource& art, const engine::Sprite& sprite, RasterizedArt& out) {
    out.size = sprite.size;
    out.drawn = false;
    out.empty = false;
    engine::SpriteImage& image = out.image;
    image.width = 0;
    image.height = 0;
    image.pixels.clear();
    if (!art.Draw(sprite, PixelsPerUnitFor(sprite.size), image)) return;
    const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() < expected) {
        out.empty = true;
        image = {};
        return;
    }
    BleedColourIntoTransparent(image);
    out.drawn = true;
}

// Reverses each row and keeps the row order, so a row a b c becomes c b a. The pixel count must be
// a whole number of rows, since the loop steps by the width.
void SpriteTextures::Mirror(const engine::SpriteImage& picture, engine::Vec2 size, RasterizedArt& out) {
    out.size = size;
    out.drawn = true;
    out.empty = false;
    out.image.width = picture.width;
    out.image.height = picture.height;
    out.image.pixels.resize(picture.pixels.size());
    const auto w = static_cast<std::size_t>(picture.width);
    for (std::size_t row = 0; row < picture.pixels.size(); row += w)
        std::reverse_copy(picture.pixels.begin() + static_cast<std::ptrdiff_t>(row),
                          picture.pixels.begin() + static_cast<std::ptrdiff_t>(row + w),
                          out.image.pixels.begin() + static_cast<std::ptrdiff_t>(row));
}

// Uses the other sprite only if it is already rasterized at the same size, and never rasterizes it
// for this. Of a mirrored pair, the first one needed is drawn and the second can then be copied
// from it.
bool SpriteTextures::MirrorKept(const engine::Sprite& sprite, RasterizedArt& out) const {
    if (!exact_) return false;  // only the software renderer's textures keep their pictures
    const std::string_view name = art_.MirrorOf(sprite);
    if (name.empty()) return false;
    const engine::Sprite* other = engine::SpriteLibrary::Find(name);
    if (!other || other->size != sprite.size) return false;
    const auto it = entries_.find(other);
    if (it == entries_.end() || it->second.size != other->size || it->second.art.pixels.empty()) return false;
    Mirror(it->second.art, sprite.size, out);
    return true;
}

void SpriteTextures::Adopt(const engine::Sprite& sprite, Entry& entry, RasterizedArt& art) {
    ++rasterized_;
    // Set even when there is no picture, which is what stops EntryFor from trying again on every
    // draw.
    entry.size = art.size;
    if (art.empty) engine::Log::Warning("Sprite art for '" + sprite.name + "' has no pixels; drawing a plain box");
    if (!art.drawn) return;
    if (exact_) {
        entry.art = std::move(art.image);  // textures are made from the kept art when drawn
        return;
    }
    // The pixels are not kept in this mode, so this texture is the only copy and EndFrame must not
    // let it go.
    entry.texture = MakeTexture(art.image);
    if (!entry.texture) engine::Log::Error("Cannot make the texture of sprite '" + sprite.name + "': " + SDL_GetError());
}

SDL_Texture* SpriteTextures::MakeTexture(const engine::SpriteImage& image) {
    // The software renderer blends fastest between pictures of its own layout (ARGB8888);
    // the art's bytes are R, G, B, A (RGBA32), which GPU renderers take as they are.
    const Uint32 format = exact_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return nullptr;
    if (format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    } else {
        // The buffer is a member so that its memory is reused between textures. Both layouts take
        // 4 bytes a pixel, hence the same pitch on both sides.
        converted_.resize(image.pixels.size());
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                          format, converted_.data(), image.width * 4);
        SDL_UpdateTexture(texture, nullptr, converted_.data(), image.width * 4);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A picture with no transparent pixel can be copied, not blended: much cheaper in software.
    if (Opaque(image)) MarkOpaque(texture);
    return texture;
}

// Gives the scaled texture until a placement has been asked for in enough consecutive frames, then
// a picture resampled for it. A placement that matches the art as it stands needs no resampling
// and is exact from the first ask.
SpritePicture SpriteTextures::Pick(const engine::Sprite& sprite, const SpritePlacement& placement) {
    Entry& entry = EntryFor(sprite);
    if (!exact_ || entry.art.pixels.empty()) return {Texture(entry)};
    const bool unchanged = !placement.flipX && !placement.flipY && std::fabs(placement.angle) < 0.01f &&
                           placement.width == entry.art.width && placement.height == entry.art.height;
    // The art pointer refers to the entry's own pixels and holds only while the entry keeps this
    // art.
    if (unchanged) return {Texture(entry), true, entry.art.width, entry.art.height, {0, 0, 0, 0}, &entry.art};

    Exact* found = nullptr;
    for (Exact& e : entry.exacts)
        if (SamePlacement(e.placement, placement)) found = &e;
    if (!found) {
        if (entry.exacts.size() >= kPicturesPerSprite) {
            // The least recently asked placement gives way.
            auto oldest = std::min_element(entry.exacts.begin(), entry.exacts.end(),
                                           [](const Exact& a, const Exact& b) { return a.lastAsked < b.lastAsked; });
            if (oldest->texture) SDL_DestroyTexture(oldest->texture);
            entry.exacts.erase(oldest);
        }
        // The first ask only records the placement, so an animated sprite, with a new placement
        // each frame, costs no resampling.
        entry.exacts.push_back({placement, nullptr, 0, 0, {0, 0, 0, 0}, frame_, frame_});
        return {Texture(entry)};
    }
    // Last asked in frame 20, a placement asked for in 21 continues its run, but one asked for in
    // 22 starts again. A picture already made stays usable either way.
    if (found->lastAsked + 1 < frame_) found->firstAsked = frame_;  // the run of asks was broken
    found->lastAsked = frame_;
    // Both ends of the run count: first asked in frame 5, the picture is made in frame 14, as 14 -
    // 5 + 1 = 10.
    if (!found->texture && frame_ - found->firstAsked + 1 >= kSteadyFrames) {
        ResampleSprite(entry.art, placement, scratch_);
        found->texture = MakeTexture(scratch_);
        found->width = scratch_.width;
        found->height = scratch_.height;
        found->core = OpaqueCore(scratch_);
        ++exactMade_;
    }
    // Not steady for long enough yet, or the texture could not be made: the renderer scales and
    // turns the rasterized one.
    if (!found->texture) return {Texture(entry)};
    return {found->texture, true, found->width, found->height, found->core};
}

void SpriteTextures::TakeInBackgroundPictures() {
    background_.Collect([this](const engine::Sprite* sprite, RasterizedArt& art) {
        const auto it = entries_.find(sprite);
        // The entry in use wins and the late picture is dropped, so textures already handed out
        // are not destroyed for an equal one.
        if (it != entries_.end() && it->second.size == sprite->size) return;  // rasterized since
        Adopt(*sprite, FreshEntry(*sprite), art);
    });
}

void SpriteTextures::EndFrame() {
    TakeInBackgroundPictures();
    ++frame_;
    // Idle pictures are looked for every 64th frame, so they outlive kIdleFrames a little: one
    // last used in frame 16 is exactly 240 old at 256, stays, and goes at 320.
    if (frame_ % 64 != 0) return;
    for (auto& [sprite, entry] : entries_) {
        // Only exact mode keeps the art from which Texture can make this again.
        if (exact_ && entry.texture && frame_ - entry.textureUsed > kIdleFrames) {
            SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
        }
        for (auto it = entry.exacts.begin(); it != entry.exacts.end();) {
            if (frame_ - it->lastAsked > kIdleFrames) {
                if (it->texture) SDL_DestroyTexture(it->texture);
                it = entry.exacts.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Greedy trimming, with ties going to the first of top, bottom, left and right. A 3 x 3 picture
// with only its top left pixel transparent has one hole in both the top row and the left column;
// the top row goes, leaving {0, 1, 3, 2}. An image without pixels gives an empty rectangle.
SDL_Rect OpaqueCore(const engine::SpriteImage& image) {
    auto opaque = [&](int x, int y) {
        return (image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                             static_cast<std::size_t>(x)] >> 24) == 0xFF;
    };
    int x0 = 0, y0 = 0, x1 = image.width, y1 = image.height;  // [x0, x1) x [y0, y1)
    // Trims the edge (row or column) with a transparent pixel, the one with most of them first.
    for (bool trimmed = true; trimmed && x0 < x1 && y0 < y1;) {
        // Counted afresh each round, because removing a row also removes its holes from the
        // columns, and the other way round.
        int holes[4] = {0, 0, 0, 0};  // top, bottom, left, right
        for (int x = x0; x < x1; ++x) holes[0] += !opaque(x, y0), holes[1] += !opaque(x, y1 - 1);
        for (int y = y0; y < y1; ++y) holes[2] += !opaque(x0, y), holes[3] += !opaque(x1 - 1, y);
        const int worst = static_cast<int>(std::max_element(holes, holes + 4) - holes);
        trimmed = holes[worst] > 0;
        if (!trimmed) break;
        if (worst == 0) ++y0;
        else if (worst == 1) --y1;
        else if (worst == 2) ++x0;
        else --x1;
    }
    if (x0 >= x1 || y0 >= y1) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Each pass reaches one pixel further out, so two passes colour a border two pixels wide. Alpha
// stays 0, so the picture looks the same unfiltered.
void BleedColourIntoTransparent(engine::SpriteImage& image, int passes) {
    const int w = image.width;
    const int h = image.height;
    std::vector<std::uint32_t>& px = image.pixels;
    // A pass reads the picture as the last pass left it: its new colours are noted and put in
    // when the pass is over (only pixels next to a shape get one, far fewer than the picture's).
    std::vector<std::pair<std::size_t, std::uint32_t>> given;
    for (int pass = 0; pass < passes; ++pass) {
        given.clear();
        for (int y = 0; y < h; ++y) {
            const std::uint32_t* row = px.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
            for (int x = 0; x < w; ++x) {
                if (row[x] != 0) continue;  // covered, or already given a colour
                // Average the colours of the neighbours that have any.
                unsigned r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int ny = y + dy;
                    if (ny < 0 || ny >= h) continue;
                    const std::uint32_t* near = row + static_cast<std::ptrdiff_t>(dy) * w;
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        if ((dx == 0 && dy == 0) || nx < 0 || nx >= w) continue;
                        const std::uint32_t p = near[nx];
                        // Neighbours count equally whatever their alpha. Red values of 255 and 1
                        // average to 128, stored as 0x00000080.
                        if (p == 0) continue;
                        r += p & 0xFFu;
                        g += (p >> 8) & 0xFFu;
                        b += (p >> 16) & 0xFFu;
                        ++n;
                    }
                }
                if (n == 0) continue;
                given.push_back({static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x),
                                 (r / n) | ((g / n) << 8) | ((b / n) << 16)});
            }
        }
        // Writing only now keeps the result independent of scan direction, which Mirror needs in
        // order to match DrawArt.
        for (const auto& [index, colour] : given) px[index] = colour;
        if (given.empty()) break;
    }
}

}  // namespace platform::sdl
