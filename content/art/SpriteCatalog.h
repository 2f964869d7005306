#pragma once
#include <span>
#include <string>
#include <string_view>

#include "content/art/Painter.h"
#include "engine/render/Sprite.h"

namespace content::art {

// One sprite the content draws: its name, its size in world units, and its drawing.
struct SpriteArt {
    std::string name;
    engine::Vec2 size;  // world units at scale 1
    void (*draw)(Painter&) = nullptr;
    // A sprite of the same size whose drawing mirrored left to right is exactly this one's, to
    // the pixel (tests/content/ArtPicturesTest.cpp checks it); empty for most.
    std::string mirrorOf;
};

// Every sprite of the content, world and user interface.
std::span<const SpriteArt> SpriteCatalog();
// The entry of that name, or null.
const SpriteArt* FindSpriteArt(std::string_view name);
// Registers every catalog sprite with engine::SpriteLibrary; calling it again changes nothing.
void RegisterSprites();
// The registered sprite of that name. Registers the catalog first if needed; null for a name
// the catalog does not have.
const engine::Sprite* GetSprite(std::string_view name);

}  // namespace content::art
