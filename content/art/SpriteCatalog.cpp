/*
 * Builds a single table that pairs sprite names with sizes and drawing functions, then answers
 * lookups from it. The table is made on first use and stays constant, so the span and entry
 * pointers handed out remain good while the program runs. Drawing happens later, when a caller
 * such as ProceduralArt runs an entry's function on a Painter of that entry's size.
 * RegisterSprites passes names and sizes to engine::SpriteLibrary, and GetSprite triggers it when
 * the library lacks a name the table has.
 */
#include "content/art/SpriteCatalog.h"

#include <utility>
#include <vector>

#include "content/art/CharacterGeometry.h"
#include "content/art/Drawings.h"
#include "content/art/SpriteNames.h"
#include "content/bouncer/BouncerArt.h"

namespace content::art {
namespace {

// SpriteArt::draw takes nothing but a Painter, so the mask index and dead flag are baked in as
// template arguments, giving one function per combination.
template <int Index, bool Dead>
void DrawMaskAt(Painter& p) {
    DrawMask(p, Index, Dead);
}

// The folds expand left to right: the living masks in index order, then the dead ones, 14 entries
// for a count of 7.
template <int... Index>
void AddMasks(std::vector<SpriteArt>& out, std::integer_sequence<int, Index...>) {
    (out.push_back({sprites::MaskName(Index), kMaskSpriteSize, &DrawMaskAt<Index, false>}), ...);
    (out.push_back({sprites::DeadMaskName(Index), kMaskSpriteSize, &DrawMaskAt<Index, true>}), ...);
}

// World sprites are sized in world units. UI sprites are sized as their elements are on a
// 1080 x 1920 screen, at 100 pixels a unit, so that they keep their aspect when stretched.
std::vector<SpriteArt> BuildCatalog() {
    using namespace sprites;
    // The drawings use fixed coordinates for these sizes, so a changed size crops or pads a
    // picture instead of scaling it. At 100 pixels a unit, {2.2, 0.8} gives 220 x 80 pixels.
    std::vector<SpriteArt> all = {
        {kPlatformIdle, {2.2f, 0.8f}, &DrawPlatformIdle},
        {kPlatformHit, {2.2f, 0.8f}, &DrawPlatformHit},
        {kPlatformAfter, {2.2f, 0.8f}, &DrawPlatformAfter},
        {kDiamond, {0.8f, 1.1f}, &DrawDiamond},
        {kMarkerBest, {0.8f, 1.2f}, &DrawMarkerBest},
        {kMarkerLast, {0.8f, 1.2f}, &DrawMarkerLast},
        {kPlayerAlive, kPlayerSpriteSize, &DrawPlayerAlive},
        {kPlayerDead, kPlayerSpriteSize, &DrawPlayerDead},
        {kSpike, {0.5f, 0.32f}, &DrawSpike},
        {kHazardWall, {8.0f, 40.0f}, &DrawHazardWall},
        {kBackdrop, {5.4f, 9.6f}, &DrawBackdrop},
        {kBackgroundCloud, {1.2f, 0.6f}, &DrawBackgroundCloud},
        {kPlayerShadow, {1.5f, 0.4f}, &DrawPlayerShadow},
        // The halves are drawn from one function, with x negated: mirror images to the bit.
        {kCurtainLeft, {5.4f, 19.2f}, &DrawCurtainLeft, kCurtainRight},
        {kCurtainRight, {5.4f, 19.2f}, &DrawCurtainRight, kCurtainLeft},
        {kPanelCard, {9.0f, 11.0f}, &DrawPanelCard},
        {kRibbon, {8.4f, 1.8f}, &DrawRibbon},
        {kButtonWide, {7.8f, 1.6f}, &DrawButtonWide},
        {kButtonRound, {2.0f, 2.0f}, &DrawButtonRound},
        {kHudPill, {3.4f, 1.0f}, &DrawHudPill},
        {kIconHeart, {1.0f, 1.0f}, &DrawIconHeart},
        {kIconDiamond, {1.0f, 1.0f}, &DrawIconDiamond},
        {kIconVideo, {1.0f, 1.0f}, &DrawIconVideo},
        {kIconRestart, {1.0f, 1.0f}, &DrawIconRestart},
        {kIconMask, {1.0f, 1.0f}, &DrawIconMask},
        {kIconClose, {1.0f, 1.0f}, &DrawIconClose},
        {kIconTap, {1.0f, 1.0f}, &DrawIconTap},
        {kIconCrown, {1.0f, 1.0f}, &DrawIconCrown},
        {kIconLock, {1.0f, 1.0f}, &DrawIconLock},
        {kIconArrowLeft, {1.0f, 1.0f}, &DrawIconArrowLeft},
        {kIconArrowRight, {1.0f, 1.0f}, &DrawIconArrowRight},
        {kIconSound, {1.0f, 1.0f}, &DrawIconSound},
        {kIconSoundMuted, {1.0f, 1.0f}, &DrawIconSoundMuted},
    };
    AddMasks(all, std::make_integer_sequence<int, kMaskCount>{});
    AppendBouncerArt(all);
    return all;
}

const std::vector<SpriteArt>& Catalog() {
    static const std::vector<SpriteArt> catalog = BuildCatalog();
    return catalog;
}

}  // namespace

std::span<const SpriteArt> SpriteCatalog() { return Catalog(); }

// A linear, exact match; with a duplicated name the earlier entry wins.
const SpriteArt* FindSpriteArt(std::string_view name) {
    for (const SpriteArt& art : Catalog())
        if (art.name == name) return &art;
    return nullptr;
}

void RegisterSprites() {
    // Registering a name again updates the same sprite in place, so this is safe to repeat.
    for (const SpriteArt& art : Catalog()) engine::SpriteLibrary::Register({.name = art.name, .size = art.size});
}

const engine::Sprite* GetSprite(std::string_view name) {
    if (const engine::Sprite* sprite = engine::SpriteLibrary::Find(name)) return sprite;
    // Checked first so that an unknown name does not register the whole catalog.
    if (!FindSpriteArt(name)) return nullptr;
    RegisterSprites();
    return engine::SpriteLibrary::Find(name);
}

}  // namespace content::art
