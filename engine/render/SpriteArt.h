#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// The pixels of one sprite: RGBA, 8 bits a channel packed as 0xAABBGGRR (byte order R, G, B, A
// in memory), row-major with the top row first. Straight (not premultiplied) alpha.
struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Draws the art behind sprite names. Content supplies one; a renderer asks it once per sprite
// and keeps the result. Art is drawn at `pixelsPerUnit` pixels per world unit of Sprite::size.
// The desktop renderer may call Draw from a background thread while the game thread calls it
// too: a source keeps no state that drawing changes.
class SpriteArtSource {
public:
    virtual ~SpriteArtSource() = default;
    // False when the source has no art for the sprite (the renderer then draws a plain box).
    virtual bool Draw(const Sprite& sprite, int pixelsPerUnit, SpriteImage& out) const = 0;
    // The name of a sprite of the same size whose picture, mirrored left to right, is exactly
    // this one's at any resolution (a renderer that kept that picture may mirror it instead of
    // drawing); empty when there is none.
    virtual std::string_view MirrorOf(const Sprite& sprite) const {
        (void)sprite;
        return {};
    }
};

}  // namespace engine
