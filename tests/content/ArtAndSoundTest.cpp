// The procedural art draws every sprite, the synth makes every clip, and the palette keeps the
// world readable.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "content/GamePalette.h"
#include "content/art/ArtColors.h"
#include "content/art/ProceduralArt.h"
#include "content/art/SpriteCatalog.h"
#include "content/art/SpriteNames.h"
#include "content/sound/GameClips.h"
#include "content/sound/SoundSynth.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int kPixelsPerUnit = 100;        // the resolution the art is designed at
constexpr int kCatalogPixelsPerUnit = 50;  // enough to see every sprite drawn, and quick

// Alpha sits in the top byte, so the shift leaves 0 to 255: 0xFF000000 gives 255.
std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

// Failures here are non-fatal, since a gtest ASSERT cannot be used in a function that returns a
// value. An unknown name records a failure and returns a default image, so callers that index the
// pixels depend on the sprite being found.
engine::SpriteImage Draw(const std::string& name, int ppu = kPixelsPerUnit) {
    // Find can only see registered sprites, so this comes first. It runs on each Draw, which means
    // repeated registration has to leave the library usable.
    content::art::RegisterSprites();
    engine::SpriteImage image;
    const engine::Sprite* sprite = engine::SpriteLibrary::Find(name);
    EXPECT_NE(sprite, nullptr) << name;
    if (sprite) {
        EXPECT_TRUE(content::ProceduralArt().Draw(*sprite, ppu, image)) << name;
    }
    return image;
}

TEST(ProceduralArtTest, DrawsEverySpriteAtItsSize) {
    for (const content::art::SpriteArt& art : content::art::SpriteCatalog()) {
        SCOPED_TRACE(art.name);
        const engine::SpriteImage image = Draw(art.name, kCatalogPixelsPerUnit);
        // The expected side is units times pixels per unit, rounded to the nearest whole pixel:
        // 1.5 units at 50 gives 75.
        ASSERT_EQ(image.width, static_cast<int>(std::lround(art.size.x * kCatalogPixelsPerUnit)));
        ASSERT_EQ(image.height, static_cast<int>(std::lround(art.size.y * kCatalogPixelsPerUnit)));
        // Pixels are stored without row padding, exactly width times height of them.
        ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width * image.height));
        int opaque = 0;
        // Each comparison adds 0 or 1, so this counts the fully opaque pixels and catches an image
        // that was sized but left blank.
        for (std::uint32_t p : image.pixels) opaque += Alpha(p) == 255;
        EXPECT_GT(opaque, 0);
        // The registered sprite has the catalog's size.
        EXPECT_EQ(engine::SpriteLibrary::Find(art.name)->size, art.size);
    }
}

TEST(ProceduralArtTest, EdgesAreAntiAliased) {
    // Across the diamond's outline, from the transparent corner to the opaque gem, alpha steps
    // through intermediate values instead of jumping from 0 to 255.
    const engine::SpriteImage gem = Draw(content::sprites::kDiamond);
    int partial = 0;
    // Only alpha 17 to 239 counts as partial. The margins at both ends keep almost clear and
    // almost solid pixels from passing as a smooth edge.
    for (std::uint32_t p : gem.pixels) partial += Alpha(p) > 16 && Alpha(p) < 240;
    int opaque = 0;
    for (std::uint32_t p : gem.pixels) opaque += Alpha(p) == 255;
    EXPECT_GT(partial, 40);
    // At least 401 solid pixels are needed besides the soft ones, so a shape that is blurred
    // throughout does not pass.
    EXPECT_GT(opaque, 10 * 40);
}

TEST(ProceduralArtTest, KnowsOnlyItsOwnSprites) {
    engine::SpriteImage image;
    // An unknown name must be refused through the return value, even though the sprite has a valid
    // size.
    EXPECT_FALSE(content::ProceduralArt().Draw({.name = "no_such_sprite", .size = {1.0f, 1.0f}}, kPixelsPerUnit, image));
}

TEST(ProceduralArtTest, SevenDistinctMasksEachWithADeadVariant) {
    std::vector<engine::SpriteImage> alive;
    for (int i = 0; i < content::sprites::kMaskCount; ++i) {
        alive.push_back(Draw(content::sprites::MaskName(i)));
        // The dead picture is compared with the living one pushed just before it, which is the
        // same mask index.
        EXPECT_NE(Draw(content::sprites::DeadMaskName(i)).pixels, alive.back().pixels) << i;
    }
    // The loop above follows kMaskCount, so a smaller constant would quietly test fewer masks.
    // This check holds the number at seven or more.
    ASSERT_GE(alive.size(), 7u);
    for (std::size_t a = 0; a < alive.size(); ++a)
        for (std::size_t b = a + 1; b < alive.size(); ++b) EXPECT_NE(alive[a].pixels, alive[b].pixels) << a << " " << b;
}

TEST(ProceduralArtTest, ScalesWithThePixelsPerUnit) {
    const engine::SpriteImage small = Draw(content::sprites::kPlayerAlive, 40);
    const engine::SpriteImage large = Draw(content::sprites::kPlayerAlive, 200);
    // 200 is five times 40. The exact factor also needs a sprite size that gives whole pixels at
    // 40 per unit, because sides are rounded: 1.01 units would give 40 and 202.
    EXPECT_EQ(large.width, 5 * small.width);
    EXPECT_EQ(large.height, 5 * small.height);
    // Same picture: the centre pixel (the body) is opaque in both.
    EXPECT_EQ(Alpha(small.pixels[small.pixels.size() / 2 + static_cast<std::size_t>(small.width) / 2]), 255u);
    // In row-major order size / 2 is the start of the middle row when the height is even, and half
    // a width more reaches the centre. A 200 by 200 image gives 20000 + 100, which is row 100,
    // column 100.
    EXPECT_EQ(Alpha(large.pixels[large.pixels.size() / 2 + static_cast<std::size_t>(large.width) / 2]), 255u);
}

// Relative luminance and contrast ratio (WCAG 2).
float Luminance(engine::Color c) {
    // Undoes the sRGB curve for a channel in 0 to 1: linear near black, a power curve above
    // 0.04045. The luminance weights are only valid on linear values.
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    // The weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part.
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float Contrast(engine::Color a, engine::Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // Taking max and min makes the argument order irrelevant and keeps the ratio at 1 or more.
    // White against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(GamePaletteTest, PlatformsPlayerAndDiamondsStandOutFromEveryBackground) {
    using namespace content::art::colors;
    ASSERT_GE(content::kBackgroundPalette.size(), 6u);
    const struct {
        const char* what;
        engine::Color color;
    } kWorld[] = {{"platform top", kCream}, {"player", kSun}, {"diamond", kCyan}};
    for (const engine::Color& background : content::kBackgroundPalette) {
        // Luminance ignores alpha, so the ratios below describe what is seen only if the
        // background is opaque.
        EXPECT_EQ(background.a, 1.0f);
        // A ratio of 3 means that on a background of luminance 0.1 the colour needs at least 3 *
        // 0.15 - 0.05 = 0.4.
        for (const auto& w : kWorld)
            EXPECT_GE(Contrast(w.color, background), 3.0f)
                << w.what << " on (" << background.r << ", " << background.g << ", " << background.b << ")";
    }
}

TEST(SoundSynthTest, MakesEveryClipAtItsLength) {
    const content::SoundSynth synth;
    // Two rates show that the sample count follows the rate while the loudness and silent-end
    // limits hold at both.
    for (int rate : {22050, 44100}) {
        for (const engine::AudioClip* clip : {&content::clips::Jump(), &content::clips::Coin(),
                                              &content::clips::GameOver(), &content::clips::MusicGame()}) {
            SCOPED_TRACE(clip->name + " at " + std::to_string(rate));
            std::vector<std::int16_t> samples;
            ASSERT_TRUE(synth.Synthesize(*clip, rate, samples));
            // One sample per time step: half a second at 22050 gives 11025 samples.
            EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(clip->length * static_cast<float>(rate))));
            int peak = 0;
            double energy = 0.0;
            for (std::int16_t s : samples) {
                // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
                peak = std::max(peak, std::abs(static_cast<int>(s)));
                // Summed as double, since one squared sample can pass a billion and a few of them
                // would overflow an int.
                energy += static_cast<double>(s) * s;
            }
            EXPECT_GT(peak, 8000);
            // This is the root mean square. The peak alone could come from one loud sample in an
            // otherwise silent clip.
            EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 800.0);
            // Every clip starts and ends in silence: no click, and the music loops without a seam.
            EXPECT_LT(std::abs(static_cast<int>(samples.front())), 300);
            // 300 is under one percent of the 16-bit full scale of 32767.
            EXPECT_LT(std::abs(static_cast<int>(samples.back())), 300);
        }
    }
    std::vector<std::int16_t> none;
    // A clip the synth does not know is refused by returning false, even with a valid length and
    // rate.
    EXPECT_FALSE(synth.Synthesize({.name = "no_such_clip", .length = 1.0f}, 44100, none));
}

// The same synth object makes the same clip twice, so state carried over from the first call or an
// unseeded random source would show up as a difference.
TEST(SoundSynthTest, IsDeterministic) {
    const content::SoundSynth synth;
    std::vector<std::int16_t> a;
    std::vector<std::int16_t> b;
    ASSERT_TRUE(synth.Synthesize(content::clips::MusicGame(), 44100, a));
    ASSERT_TRUE(synth.Synthesize(content::clips::MusicGame(), 44100, b));
    EXPECT_EQ(a, b);
}

}  // namespace
