// The staircase, its diamonds and markers, and the spike wall.
#include "content/art/ArtColors.h"
#include "content/art/Drawings.h"
#include "content/art/ShapeKit.h"

namespace content::art {
namespace {

using namespace colors;

// The slab matches the platform's collider: 2 x 0.5 units about the sprite's centre.
constexpr RoundBox kSlab{{0.0f, 0.0f}, {1.0f, 0.25f}, 0.14f};
constexpr float kOutline = 0.035f;

struct SlabLook {
    Color top;
    Color side;
};

void DrawSlab(Painter& p, const SlabLook& look) {
    p.Shadow(RoundBox{{0.0f, -0.29f}, {0.92f, 0.07f}, 0.07f}, {0.0f, 0.0f}, 0.07f, 0.3f);
    p.Fill(Grow(kSlab, kOutline), kInk);
    p.FillVertical(kSlab, look.side, Darker(look.side, 0.25f));
    // The top face: the upper two thirds of the slab.
    const auto top = Intersect(kSlab, RoundBox{{0.0f, 0.09f}, {1.0f, 0.16f}, 0.12f});
    p.FillVertical(top, Lighter(look.top, 0.3f), look.top);
    p.Fill(Capsule{{-0.92f, -0.07f}, {0.92f, -0.07f}, 0.012f}, WithAlpha(Darker(look.side, 0.3f), 0.6f));
    // A glint along the top edge and pebbles in the side.
    p.Fill(Capsule{{-0.78f, 0.16f}, {0.3f, 0.16f}, 0.028f}, WithAlpha(kWhite, 0.85f));
    p.Fill(Circle{{0.45f, 0.16f}, 0.028f}, WithAlpha(kWhite, 0.85f));
    for (float x : {-0.6f, -0.05f, 0.62f})
        p.Fill(Circle{{x, -0.17f}, 0.03f}, WithAlpha(Darker(look.side, 0.35f), 0.7f));
}

}  // namespace

void DrawPlatformIdle(Painter& p) { DrawSlab(p, {kCream, kClay}); }

void DrawPlatformHit(Painter& p) {
    // Lit up: a warm glow around a golden top.
    p.Soft(Grow(kSlab, 0.06f), WithAlpha(kSunLight, 0.7f), 0.06f);
    DrawSlab(p, {Lighter(kSun, 0.35f), Lighter(kOrange, 0.25f)});
    p.Fill(Sparkle({-0.55f, 0.08f}, 0.09f), kWhite);
    p.Fill(Sparkle({0.7f, 0.05f}, 0.07f), kWhite);
}

void DrawPlatformAfter(Painter& p) {
    // Greyed and cracked: it is about to fall.
    DrawSlab(p, {Lighter(kGrey, 0.3f), Darker(kGrey, 0.2f)});
    const Color crack = WithAlpha(kInk, 0.75f);
    p.Fill(Capsule{{-0.32f, 0.25f}, {-0.22f, 0.07f}, 0.018f}, crack);
    p.Fill(Capsule{{-0.22f, 0.07f}, {-0.34f, -0.08f}, 0.018f}, crack);
    p.Fill(Capsule{{-0.34f, -0.08f}, {-0.25f, -0.25f}, 0.018f}, crack);
    p.Fill(Capsule{{0.5f, 0.25f}, {0.42f, 0.1f}, 0.016f}, crack);
    p.Fill(Capsule{{0.42f, 0.1f}, {0.55f, -0.02f}, 0.016f}, crack);
}

void DrawGem(Painter& p, Vec2 c, float size) {
    const float s = size / 0.56f;
    auto at = [&](float x, float y) { return Vec2{c.x + x * s, c.y + y * s}; };
    const Polygon gem = Gem(c, size);
    p.Fill(Grow(gem, 0.06f * s), kInk);
    p.Fill(gem, kCyan);
    p.Fill(Polygon{{at(-0.13f, 0.23f), at(0.13f, 0.23f), at(0.28f, 0.08f), at(-0.28f, 0.08f)}}, Lighter(kCyan, 0.45f));
    p.Fill(Polygon{{at(-0.13f, 0.23f), at(0.13f, 0.23f), at(0.07f, 0.08f), at(-0.07f, 0.08f)}}, Lighter(kCyan, 0.8f));
    p.Fill(Polygon{{at(-0.28f, 0.08f), at(-0.07f, 0.08f), at(0.0f, -0.23f)}}, Lighter(kCyan, 0.2f));
    p.Fill(Polygon{{at(0.07f, 0.08f), at(0.28f, 0.08f), at(0.0f, -0.23f)}}, kCyanDeep);
    p.Fill(Sparkle(at(0.16f, 0.2f), 0.09f * s), kWhite);
}

void DrawDiamond(Painter& p) {
    // The sprite stands 0.3 above its platform's centre; the gem floats just above the top
    // face (0.05 below the sprite's centre) with its shadow on it.
    p.Soft(Ellipse{{0.0f, -0.06f}, {0.2f, 0.045f}}, WithAlpha(kInk, 0.3f), 0.03f);
    p.Soft(Circle{{0.0f, 0.21f}, 0.22f}, WithAlpha(kWhite, 0.3f), 0.08f);
    DrawGem(p, {0.0f, 0.21f}, 0.5f);
}

namespace {

// A pennant on a pole planted at the sprite's bottom edge; the emblem goes at kEmblem.
constexpr Vec2 kEmblem{0.04f, 0.31f};

void DrawFlag(Painter& p, Color cloth) {
    p.Soft(Ellipse{{-0.2f, -0.56f}, {0.17f, 0.04f}}, WithAlpha(kInk, 0.35f), 0.03f);
    const Capsule pole{{-0.24f, -0.55f}, {-0.24f, 0.5f}, 0.032f};
    p.Outlined(pole, kSteel, kInk, 0.025f);
    const Polygon flag{{{-0.22f, 0.5f}, {0.36f, 0.46f}, {0.24f, 0.3f}, {0.36f, 0.13f}, {-0.22f, 0.13f}}};
    p.Fill(Grow(flag, 0.03f), kInk);
    p.FillVertical(flag, Lighter(cloth, 0.25f), cloth);
    p.Fill(Polygon{{{-0.22f, 0.5f}, {0.36f, 0.46f}, {0.32f, 0.41f}, {-0.22f, 0.44f}}}, WithAlpha(kWhite, 0.45f));
    p.Outlined(Circle{{-0.24f, 0.53f}, 0.05f}, kSun, kInk, 0.02f);
}

}  // namespace

void DrawMarkerBest(Painter& p) {
    DrawFlag(p, kSun);
    p.Fill(Grow(Star(kEmblem, 0.12f, 0.055f), 0.02f), kOrange);
    p.Fill(Star(kEmblem, 0.12f, 0.055f), kWhite);
}

void DrawMarkerLast(Painter& p) {
    DrawFlag(p, Lighter(kBlue, 0.25f));
    p.Fill(Stroke(Circle{kEmblem, 0.075f}, 0.035f), kWhite);
    p.Fill(Circle{kEmblem, 0.025f}, kWhite);
}

void DrawSpike(Painter& p) {
    // Points along +x, toward the player.
    const Polygon spike{{{-0.22f, -0.13f}, {0.22f, 0.0f}, {-0.22f, 0.13f}}};
    p.Fill(Grow(spike, 0.025f), kInk);
    p.FillVertical(spike, kSteel, kSteelDark);
    p.Fill(Polygon{{{-0.2f, 0.1f}, {0.16f, 0.01f}, {-0.2f, 0.04f}}}, WithAlpha(kWhite, 0.55f));
}

void DrawHazardWall(Painter& p) {
    // Its right edge is the spikes' base; the rest reaches past the screen's left edge.
    const float halfW = 4.0f;
    const float halfH = 20.0f;
    p.FillVertical(RoundBox{{0.0f, 0.0f}, {halfW, halfH}, 0.0f}, Lighter(kWall, 0.08f), Darker(kWall, 0.2f));
    p.Fill(RoundBox{{halfW - 0.14f, 0.0f}, {0.14f, halfH}, 0.0f}, Lighter(kWall, 0.18f));
    p.Fill(RoundBox{{halfW - 0.02f, 0.0f}, {0.02f, halfH}, 0.0f}, kInk);
    for (float y = -19.5f; y <= 19.6f; y += 1.5f) {
        p.Outlined(Circle{{halfW - 0.55f, y}, 0.1f}, kSteelDark, kInk, 0.03f);
        p.Fill(Circle{{halfW - 0.58f, y + 0.03f}, 0.035f}, WithAlpha(kWhite, 0.6f));
    }
}

}  // namespace content::art
