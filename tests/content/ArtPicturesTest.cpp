// Every sprite picture of both games stays the same to the pixel: each catalog sprite is drawn
// at the resolution the front ends rasterize it at and its pixels are compared, by hash, with
// the ones the art drew when the table was made. A deliberate change of a drawing updates its
// line (the failure prints the new one); anything else that moves a pixel is a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "content/art/ProceduralArt.h"
#include "content/art/SpriteCatalog.h"
#include "engine/render/Sprite.h"

namespace {

// FNV-1a over the size and the pixels.
std::uint64_t Hash(const engine::SpriteImage& image) {
    std::uint64_t h = 14695981039346656037ull;
    auto add = [&h](std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            h ^= (word >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    };
    add(static_cast<std::uint32_t>(image.width));
    add(static_cast<std::uint32_t>(image.height));
    for (std::uint32_t p : image.pixels) add(p);
    return h;
}

// The front ends' resolution: 100 pixels a unit, less when a side would pass 2048 pixels.
int PixelsPerUnitOf(engine::Vec2 size) {
    const float largest = std::max(size.x, size.y);
    int ppu = 100;
    if (largest * static_cast<float>(ppu) > 2048.0f) ppu = std::max(1, static_cast<int>(2048.0f / largest));
    return ppu;
}

const std::map<std::string, std::uint64_t> kPictures = {
#include "tests/content/ArtPictureHashes.inc"
};

TEST(ArtPicturesTest, EverySpriteIsDrawnAsBefore) {
    content::art::RegisterSprites();
    const content::ProceduralArt art;
    std::string changed;
    for (const content::art::SpriteArt& entry : content::art::SpriteCatalog()) {
        const engine::Sprite* sprite = engine::SpriteLibrary::Find(entry.name);
        ASSERT_NE(sprite, nullptr) << entry.name;
        engine::SpriteImage image;
        ASSERT_TRUE(art.Draw(*sprite, PixelsPerUnitOf(sprite->size), image)) << entry.name;
        const std::uint64_t hash = Hash(image);
        const auto it = kPictures.find(entry.name);
        if (it == kPictures.end() || it->second != hash) {
            char line[128];
            std::snprintf(line, sizeof line, "{\"%s\", 0x%016llxull},\n", entry.name.c_str(),
                          static_cast<unsigned long long>(hash));
            changed += line;
        }
    }
    EXPECT_TRUE(changed.empty()) << "pictures that differ from the table (or are missing from it):\n" << changed;
    EXPECT_EQ(kPictures.size(), content::art::SpriteCatalog().size()) << "the table names sprites the catalog lost";
}

}  // namespace
