// Every picture the desktop makes a sprite texture from stays the same to the pixel: each
// catalog sprite of both games rasterized as the sprite textures rasterize it (the content's
// art at the textures' resolution, colour bled into the transparent pixels), compared by hash
// with the table made when it was last changed on purpose (the failure prints the new lines).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "app/session/ContentAssets.h"
#include "content/art/SpriteCatalog.h"
#include "engine/render/Sprite.h"
#include "platform/sdl/OffscreenTarget.h"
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
        platform::sdl::SpriteTextures::DrawArt(session::ContentArt(), *sprite, art);
        ASSERT_TRUE(art.drawn) << entry.name;
        const std::uint64_t hash = PictureHash(art.image);
        const auto it = kPictures.find(entry.name);
        if (it == kPictures.end() || it->second != hash) changed += PictureHashLine(entry.name, hash);
    }
    EXPECT_TRUE(changed.empty()) << "pictures that differ from the table (or are missing from it):\n" << changed;
    EXPECT_EQ(kPictures.size(), content::art::SpriteCatalog().size()) << "the table names sprites the catalog lost";
}

// Art that counts its draws, around the content's.
class CountedContentArt final : public engine::SpriteArtSource {
public:
    bool Draw(const engine::Sprite& sprite, int pixelsPerUnit, engine::SpriteImage& out) const override {
        ++draws;
        return session::ContentArt().Draw(sprite, pixelsPerUnit, out);
    }
    std::string_view MirrorOf(const engine::Sprite& sprite) const override { return session::ContentArt().MirrorOf(sprite); }
    mutable int draws = 0;
};

// A sprite whose art mirrors another's gets that one's kept picture mirrored: the same pixels
// as its own drawing, made without drawing it.
TEST(SpritePicturesTest, AMirrorImageIsMirroredFromItsTwinsPicture) {
    content::art::RegisterSprites();
    std::string changed;
    int mirrored = 0;
    for (const content::art::SpriteArt& entry : content::art::SpriteCatalog()) {
        if (entry.mirrorOf.empty()) continue;
        ++mirrored;
        platform::sdl::RasterizedArt twin, art;
        platform::sdl::SpriteTextures::DrawArt(session::ContentArt(), *engine::SpriteLibrary::Find(entry.mirrorOf), twin);
        platform::sdl::SpriteTextures::Mirror(twin.image, entry.size, art);
        const std::uint64_t hash = PictureHash(art.image);
        if (kPictures.at(entry.name) != hash) changed += PictureHashLine(entry.name, hash);
    }
    EXPECT_GT(mirrored, 0);
    EXPECT_TRUE(changed.empty()) << "mirrored pictures that differ from the sprites' own:\n" << changed;

    platform::sdl::OffscreenTarget target(8, 8);
    ASSERT_TRUE(target.ok()) << target.error();
    const CountedContentArt counted;
    struct Case {
        bool keptPictures;  // the software renderer's textures
        int draws;
    } cases[] = {{true, 1}, {false, 2}};
    for (const Case& c : cases) {
        counted.draws = 0;
        platform::sdl::SpriteTextures textures(target.renderer(), counted, c.keptPictures);
        textures.Prepare(*engine::SpriteLibrary::Find("curtain_left"));
        textures.Prepare(*engine::SpriteLibrary::Find("curtain_right"));
        EXPECT_EQ(counted.draws, c.draws) << "kept pictures " << c.keptPictures;
        EXPECT_EQ(textures.rasterizedCount(), 2);
    }
}

}  // namespace
