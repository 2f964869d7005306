// The seven masks, alive and dead. Drawn in mask units: the mask is worn at kMaskWornScale, so
// its eye holes are the player's eyes divided by that scale. A dead mask is the same mask,
// faded, with its eyes crossed out.
#include "content/art/ArtColors.h"
#include "content/art/CharacterGeometry.h"
#include "content/art/Drawings.h"
#include "content/art/ShapeKit.h"

namespace content::art {
namespace {

using namespace colors;

constexpr float kOutline = 0.05f;
// The right eye in mask units; the left is its mirror image.
constexpr Vec2 kMaskEye{kEye.x / kMaskWornScale, kEye.y / kMaskWornScale};
constexpr Vec2 kHoleRadii{kEyeRadii.x / kMaskWornScale + 0.07f, kEyeRadii.y / kMaskWornScale + 0.06f};

auto RoundHoles(Vec2 radii = kHoleRadii) { return Symmetric(Ellipse{kMaskEye, radii}); }

// Paints one mask: tone() fades the colours of a dead mask.
struct MaskPainter {
    Painter& p;
    bool dead;

    Color tone(Color c) const {
        if (!dead) return c;
        const float grey = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
        return Darker(Color::Lerp(c, {grey, grey, grey, c.a}, 0.65f), 0.12f);
    }
    // The mask's outline, drop shadow and fill.
    template <class S>
    void Base(const S& shape, Color fill) {
        p.Shadow(shape, {0.0f, -0.06f}, 0.06f, 0.3f);
        p.Fill(Grow(shape, kOutline), kInk);
        p.FillVertical(shape, Lighter(tone(fill), 0.18f), tone(fill));
    }
    template <class S>
    void Detail(const S& shape, Color fill) {
        p.Fill(shape, tone(fill));
    }
    // A soft shine on the upper left.
    void Shine(Vec2 at, Vec2 radii) {
        p.Fill(Rotate(Ellipse{at, radii}, at, 20.0f), WithAlpha(kWhite, dead ? 0.2f : 0.45f));
    }
    // Cuts the eye holes and rims them; a dead mask gets its eyes crossed out.
    template <class S>
    void Holes(const S& holes) {
        p.Erase(holes);
        p.Fill(Subtract(Grow(holes, kOutline), holes), kInk);
        if (!dead) return;
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 c{side * kMaskEye.x, kMaskEye.y};
            p.Fill(Capsule{{c.x - 0.2f, c.y - 0.2f}, {c.x + 0.2f, c.y + 0.2f}, 0.06f}, kInk);
            p.Fill(Capsule{{c.x - 0.2f, c.y + 0.2f}, {c.x + 0.2f, c.y - 0.2f}, 0.06f}, kInk);
        }
    }
};

// 0: the hero's domino mask.
void Domino(MaskPainter& m) {
    const auto shape = Union(Symmetric(Ellipse{kMaskEye, {0.53f, 0.4f}}),
                             RoundBox{{0.0f, 0.08f}, {0.3f, 0.2f}, 0.1f},
                             Symmetric(Polygon{{{0.8f, 0.2f}, {0.98f, 0.38f}, {0.93f, -0.06f}}}));
    m.Base(shape, kCoral);
    m.Shine({-0.55f, 0.3f}, {0.2f, 0.06f});
    m.Holes(RoundHoles());
}

// 1: the ninja's band, its knot tails hanging on the right.
void Ninja(MaskPainter& m) {
    const Color cloth = Rgb(0.24f, 0.28f, 0.48f);
    m.p.Outlined(Capsule{{0.86f, -0.02f}, {0.93f, -0.6f}, 0.06f}, m.tone(cloth), kInk, kOutline);
    m.p.Outlined(Capsule{{0.82f, -0.02f}, {0.66f, -0.6f}, 0.06f}, m.tone(cloth), kInk, kOutline);
    m.Base(RoundBox{{0.0f, 0.03f}, {0.96f, 0.32f}, 0.14f}, cloth);
    m.Detail(RoundBox{{0.0f, 0.28f}, {0.92f, 0.035f}, 0.03f}, kCoral);
    m.p.Outlined(Circle{{0.86f, 0.0f}, 0.1f}, m.tone(cloth), kInk, kOutline);
    m.Shine({-0.6f, 0.22f}, {0.22f, 0.05f});
    m.Holes(RoundHoles({kHoleRadii.x, 0.22f}));
}

// 2: the fox: pointed ears, white cheeks.
void Fox(MaskPainter& m) {
    const auto ears = Symmetric(Polygon{{{0.35f, 0.3f}, {0.62f, 0.68f}, {0.88f, 0.12f}}});
    const auto face = Ellipse{{0.0f, 0.02f}, {0.96f, 0.46f}};
    m.Base(Union(face, ears), kOrange);
    m.Detail(Symmetric(Polygon{{{0.45f, 0.3f}, {0.61f, 0.55f}, {0.75f, 0.22f}}}), kPink);
    m.Detail(Intersect(face, Symmetric(Polygon{{{0.1f, -0.5f}, {0.96f, 0.02f}, {0.96f, -0.5f}}})), kWhite);
    m.Detail(Intersect(face, Polygon{{{-0.1f, 0.48f}, {0.1f, 0.48f}, {0.0f, 0.12f}}}), Lighter(kOrange, 0.5f));
    m.Shine({-0.5f, 0.3f}, {0.18f, 0.06f});
    m.Holes(RoundHoles());
}

// 3: the panda: round black ears and eye patches.
void Panda(MaskPainter& m) {
    const auto ears = Symmetric(Circle{{0.7f, 0.46f}, 0.2f});
    m.p.Outlined(ears, m.tone(kInk), kInk, kOutline);
    m.p.Fill(Symmetric(Circle{{0.7f, 0.46f}, 0.09f}), WithAlpha(kGrey, 0.6f));
    m.Base(Ellipse{{0.0f, 0.0f}, {0.96f, 0.5f}}, kWhite);
    m.Detail(Symmetric(Rotate(Ellipse{{kMaskEye.x + 0.02f, kMaskEye.y - 0.02f}, {0.42f, 0.36f}},
                              kMaskEye, -25.0f)),
             Lighter(kInk, 0.08f));
    m.Detail(Ellipse{{0.0f, -0.3f}, {0.1f, 0.06f}}, kInk);
    m.Shine({-0.35f, 0.38f}, {0.18f, 0.05f});
    m.Holes(RoundHoles());
}

// 4: the frog: bulging eye domes.
void Frog(MaskPainter& m) {
    const auto domes = Symmetric(Circle{{kMaskEye.x, kMaskEye.y + 0.12f}, 0.42f});
    m.Base(Union(RoundBox{{0.0f, -0.08f}, {0.95f, 0.3f}, 0.28f}, domes), kGreen);
    for (const Vec2 spot : {Vec2{-0.1f, -0.18f}, Vec2{0.12f, -0.26f}, Vec2{0.0f, 0.02f}, Vec2{0.75f, -0.2f}})
        m.Detail(Circle{spot, 0.05f}, Darker(kGreen, 0.3f));
    m.Detail(Stroke(Ellipse{{kMaskEye.x, kMaskEye.y + 0.12f}, {0.37f, 0.37f}}, 0.03f), Lighter(kGreen, 0.4f));
    m.Detail(Stroke(Ellipse{{-kMaskEye.x, kMaskEye.y + 0.12f}, {0.37f, 0.37f}}, 0.03f), Lighter(kGreen, 0.4f));
    m.Shine({-0.45f, 0.45f}, {0.15f, 0.05f});
    m.Holes(RoundHoles());
}

// 5: the luchador: blue with golden flames round the eyes and a red stripe.
void Luchador(MaskPainter& m) {
    m.Base(Ellipse{{0.0f, 0.0f}, {0.97f, 0.62f}}, kBlue);
    m.Detail(Capsule{{0.0f, 0.56f}, {0.0f, -0.5f}, 0.07f}, kCoral);
    m.Detail(Symmetric(Ellipse{kMaskEye, {kHoleRadii.x + 0.12f, kHoleRadii.y + 0.12f}}), kSun);
    m.Detail(Symmetric(Polygon{{{kMaskEye.x + 0.2f, kMaskEye.y + 0.3f},
                                 {kMaskEye.x + 0.52f, kMaskEye.y + 0.42f},
                                 {kMaskEye.x + 0.38f, kMaskEye.y + 0.12f}}}),
             kSun);
    m.Detail(Stroke(Ellipse{{0.0f, 0.0f}, {0.88f, 0.54f}}, 0.025f), WithAlpha(kWhite, 0.7f));
    m.Shine({-0.45f, 0.42f}, {0.16f, 0.05f});
    m.Holes(RoundHoles());
}

// 6: the pumpkin: three lobes, triangle eyes, a jagged grin.
void Pumpkin(MaskPainter& m) {
    const Color pumpkin = Rgb(1.0f, 0.5f, 0.13f);
    m.p.Outlined(RoundBox{{0.05f, 0.6f}, {0.07f, 0.09f}, 0.03f}, m.tone(Darker(kGreen, 0.2f)), kInk, kOutline);
    m.Base(Union(Ellipse{{0.0f, 0.0f}, {0.5f, 0.6f}}, Symmetric(Ellipse{{0.44f, -0.02f}, {0.52f, 0.54f}})), pumpkin);
    m.Detail(Symmetric(Stroke(Ellipse{{0.22f, 0.0f}, {0.2f, 0.52f}}, 0.03f)), Darker(pumpkin, 0.2f));
    m.Shine({-0.5f, 0.32f}, {0.16f, 0.06f});
    const auto eyes = Symmetric(Polygon{{{kMaskEye.x - 0.42f, kMaskEye.y - 0.3f},
                                         {kMaskEye.x + 0.42f, kMaskEye.y - 0.3f},
                                         {kMaskEye.x, kMaskEye.y + 0.42f}}});
    const Polygon grin{{{-0.42f, -0.3f}, {-0.25f, -0.38f}, {-0.12f, -0.3f}, {0.0f, -0.4f}, {0.12f, -0.3f},
                        {0.25f, -0.38f}, {0.42f, -0.3f}, {0.3f, -0.47f}, {0.0f, -0.52f}, {-0.3f, -0.47f}}};
    m.Holes(Union(eyes, grin));
}

}  // namespace

void DrawMask(Painter& p, int index, bool dead) {
    MaskPainter m{p, dead};
    switch (index) {
        case 0: return Domino(m);
        case 1: return Ninja(m);
        case 2: return Fox(m);
        case 3: return Panda(m);
        case 4: return Frog(m);
        case 5: return Luchador(m);
        default: return Pumpkin(m);
    }
}

}  // namespace content::art
