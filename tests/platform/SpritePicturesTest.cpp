// Every picture the desktop makes a sprite texture from stays the same to the pixel: each
// catalog sprite of both games rasterized as the sprite textures rasterize it (the content's
// art at the textures' resolution, colour bled into the transparent pixels), compared by hash
// with the table made when it was last changed on purpose (the failure prints the new lines).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "app/desktop/ContentAssets.h"
#include "content/art/SpriteCatalog.h"
#include "engine/render/Sprite.h"
#include "platform/sdl/SpriteTextures.h"
#include "support/PictureHash.h"

namespace {

const std::map<std::string, std::uint64_t> kPictures = {
#include "tests/platform/SpritePictureHashes.inc"
};

TEST(SpritePicturesTest, EverySpriteTextureGetsThePixelsItHadBefore) {
    content::art::RegisterSprites();
    std::string changed;
    for (const content::art::SpriteArt& entry : content::art::SpriteCatalog()) {
        const engine::Sprite* sprite = engine::SpriteLibrary::Find(entry.name);
        ASSERT_NE(sprite, nullptr) << entry.name;
        platform::sdl::RasterizedArt art;
        platform::sdl::SpriteTextures::DrawArt(desktop::ContentArt(), *sprite, art);
        ASSERT_TRUE(art.drawn) << entry.name;
        const std::uint64_t hash = PictureHash(art.image);
        const auto it = kPictures.find(entry.name);
        if (it == kPictures.end() || it->second != hash) changed += PictureHashLine(entry.name, hash);
    }
    EXPECT_TRUE(changed.empty()) << "pictures that differ from the table (or are missing from it):\n" << changed;
    EXPECT_EQ(kPictures.size(), content::art::SpriteCatalog().size()) << "the table names sprites the catalog lost";
}

}  // namespace
