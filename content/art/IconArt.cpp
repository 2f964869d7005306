#include "content/art/IconArt.h"

#include <algorithm>
#include <cmath>

#include "content/GamePalette.h"
#include "content/art/ArtColors.h"
#include "content/art/Painter.h"
#include "content/art/SpriteCatalog.h"
#include "content/art/SpriteNames.h"

namespace content::art {
namespace {

// Straight-alpha "over" of `src` onto `dst` with its top left at (x, y).
void Over(engine::SpriteImage& dst, const engine::SpriteImage& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.height) continue;
        for (int sx = 0; sx < src.width; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.width) continue;
            const std::uint32_t s = src.pixels[static_cast<std::size_t>(sy * src.width + sx)];
            std::uint32_t& d = dst.pixels[static_cast<std::size_t>(dy * dst.width + dx)];
            const float sa = static_cast<float>(s >> 24) / 255.0f;
            if (sa <= 0.0f) continue;
            const float da = static_cast<float>(d >> 24) / 255.0f;
            const float oa = sa + da * (1.0f - sa);
            std::uint32_t out = static_cast<std::uint32_t>(std::lround(oa * 255.0f)) << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                const float sc = static_cast<float>((s >> shift) & 0xFFu);
                const float dc = static_cast<float>((d >> shift) & 0xFFu);
                const float oc = (sc * sa + dc * da * (1.0f - sa)) / oa;
                out |= static_cast<std::uint32_t>(std::clamp(std::lround(oc), 0L, 255L)) << shift;
            }
            d = out;
        }
    }
}

// One catalog sprite drawn at `ppu` pixels a unit.
engine::SpriteImage Sprite(const char* name, int ppu) {
    const SpriteArt* entry = FindSpriteArt(name);
    Painter painter(entry->size, ppu);
    entry->draw(painter);
    engine::SpriteImage image;
    painter.ToImage(image);
    return image;
}

}  // namespace

engine::SpriteImage DrawGameIcon(int size, IconShape shape) {
    const float s = static_cast<float>(size);
    // The background in pixel units: the palette's first colour, lighter at the top.
    const Color base = kBackgroundPalette[0];
    Painter tile({s, s}, 1);
    const float radius = shape == IconShape::Rounded ? 0.2f * s : 0.0f;
    tile.FillVertical(RoundBox{{0.0f, 0.0f}, {0.5f * s, 0.5f * s}, radius}, colors::Lighter(base, 0.18f), base);
    engine::SpriteImage icon;
    tile.ToImage(icon);

    // The picture in world units: a step 2.2 wide, the player 2.5 tall standing on it, a
    // diamond above to the right. It spans about 2.9 x 3.3 units around its centre; a full-bleed
    // icon keeps it inside the circle of 40 % of the side.
    const float span = shape == IconShape::Rounded ? 4.0f : 5.6f;
    const int ppu = std::max(1, static_cast<int>(s / span));
    const float unit = static_cast<float>(ppu);
    const engine::SpriteImage step = Sprite(sprites::kPlatformIdle, ppu);
    const engine::SpriteImage player = Sprite(sprites::kPlayerAlive, ppu);
    const engine::SpriteImage gem = Sprite(sprites::kDiamond, ppu);
    // Centres in pixels from the icon's centre, y down.
    const float cx = 0.5f * s;
    const float cy = 0.5f * s;
    const float stepTop = cy + 0.87f * unit;
    auto at = [&](const engine::SpriteImage& image, float centreX, float centreY) {
        Over(icon, image, static_cast<int>(std::lround(centreX - 0.5f * static_cast<float>(image.width))),
             static_cast<int>(std::lround(centreY - 0.5f * static_cast<float>(image.height))));
    };
    at(step, cx - 0.15f * unit, stepTop + 0.5f * static_cast<float>(step.height) - 0.25f * unit);
    at(player, cx - 0.3f * unit, stepTop - 0.5f * static_cast<float>(player.height));
    at(gem, cx + 1.0f * unit, cy - 1.3f * unit);
    return icon;
}

}  // namespace content::art
