// Every sprite picture of both games stays the same to the pixel: each catalog sprite is drawn
// at the resolution the front ends rasterize it at and its pixels are compared, by hash, with
// the ones the art drew when the table was made. A deliberate change of a drawing updates its
// line (the failure prints the new one); anything else that moves a pixel is a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "content/art/ProceduralArt.h"
#include "content/art/SpriteCatalog.h"
#include "engine/render/Sprite.h"
#include "support/PictureHash.h"

namespace {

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
        const std::uint64_t hash = PictureHash(image);
        const auto it = kPictures.find(entry.name);
        if (it == kPictures.end() || it->second != hash) changed += PictureHashLine(entry.name, hash);
    }
    EXPECT_TRUE(changed.empty()) << "pictures that differ from the table (or are missing from it):\n" << changed;
    EXPECT_EQ(kPictures.size(), content::art::SpriteCatalog().size()) << "the table names sprites the catalog lost";
}

// A sprite said to be another's mirror image is that, at the front ends' resolution and at any other.
TEST(ArtPicturesTest, MirroredSpritesAreTheirTwinsMirrored) {
    content::art::RegisterSprites();
    const content::ProceduralArt art;
    int mirrored = 0;
    for (const content::art::SpriteArt& entry : content::art::SpriteCatalog()) {
        const engine::Sprite* sprite = engine::SpriteLibrary::Find(entry.name);
        EXPECT_EQ(art.MirrorOf(*sprite), entry.mirrorOf);
        if (entry.mirrorOf.empty()) continue;
        SCOPED_TRACE(entry.name);
        ++mirrored;
        const engine::Sprite* twin = engine::SpriteLibrary::Find(entry.mirrorOf);
        ASSERT_NE(twin, nullptr);
        ASSERT_EQ(twin->size, sprite->size);
        for (int ppu : {PixelsPerUnitOf(sprite->size), 37}) {
            engine::SpriteImage a, b;
            ASSERT_TRUE(art.Draw(*sprite, ppu, a));
            ASSERT_TRUE(art.Draw(*twin, ppu, b));
            ASSERT_EQ(a.width, b.width);
            ASSERT_EQ(a.height, b.height);
            long different = 0;
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x)
                    different += a.pixels[static_cast<std::size_t>(y * a.width + x)] !=
                                 b.pixels[static_cast<std::size_t>(y * a.width + a.width - 1 - x)];
            EXPECT_EQ(different, 0) << "at " << ppu << " pixels a unit";
        }
    }
    EXPECT_GE(mirrored, 2) << "the curtain's halves";
    EXPECT_TRUE(art.MirrorOf({.name = "no_such_sprite", .size = {1.0f, 1.0f}}).empty());
}

}  // namespace
