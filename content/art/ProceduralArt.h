#pragma once
#include "engine/render/SpriteArt.h"

namespace content {

// The art of every sprite the content registers, drawn as flat shapes with outlines and soft
// shadows at whatever pixels per unit the renderer asks for. Stateless: one instance serves
// every renderer.
class ProceduralArt : public engine::SpriteArtSource {
public:
    // False for a sprite the content does not draw.
    bool Draw(const engine::Sprite& sprite, int pixelsPerUnit, engine::SpriteImage& out) const override;
    std::string_view MirrorOf(const engine::Sprite& sprite) const override;
};

}  // namespace content
