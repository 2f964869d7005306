#include "content/art/ProceduralArt.h"

#include "content/art/Painter.h"
#include "content/art/SpriteCatalog.h"

namespace content {

bool ProceduralArt::Draw(const engine::Sprite& sprite, int pixelsPerUnit, engine::SpriteImage& out) const {
    const art::SpriteArt* entry = art::FindSpriteArt(sprite.name);
    if (entry == nullptr || pixelsPerUnit <= 0) return false;
    // Drawn at the catalog's size: the drawings are laid out in those units.
    art::Painter painter(entry->size, pixelsPerUnit);
    entry->draw(painter);
    painter.ToImage(out);
    return true;
}

std::string_view ProceduralArt::MirrorOf(const engine::Sprite& sprite) const {
    const art::SpriteArt* entry = art::FindSpriteArt(sprite.name);
    return entry ? std::string_view(entry->mirrorOf) : std::string_view();
}

}  // namespace content
