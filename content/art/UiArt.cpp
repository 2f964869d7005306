// The curtain, panels, buttons and icons. Panels, buttons and the curtain are drawn in white and
// greys: the UI tints them with its image colour (the curtain takes the background colour).
#include "content/art/ArtColors.h"
#include "content/art/Drawings.h"
#include "content/art/ShapeKit.h"

namespace content::art {
namespace {

using namespace colors;

constexpr Color kLip = Rgb(0.7f, 0.7f, 0.74f);  // the darker underside of a raised button

// A curtain half: plain, with a soft fold shadow along its inner edge (`inner` = +1 right, -1 left).
void DrawCurtain(Painter& p, float inner) {
    // Half of the catalog's 5.4 x 19.2, so the white fill reaches every edge of the sprite.
    const float halfW = 2.7f;
    const float halfH = 9.6f;
    p.Fill(RoundBox{{0.0f, 0.0f}, {halfW, halfH}, 0.0f}, kWhite);
    // Multiplying x by `inner` mirrors the folds, and both halves paint them in the same order;
    // the catalog's mirrorOf link depends on that. Away from the ends, coverage at a fold's centre
    // is about 0.85: the distance is -0.18, so t = 0.5 + 0.18 / 0.7 = 0.757 before smoothing.
    for (float x : {-1.6f, 0.1f, 1.5f})
        p.Soft(RoundBox{{x * inner, 0.0f}, {0.18f, halfH}, 0.0f}, WithAlpha(kInk, 0.05f), 0.35f);
    // Centred on the sprite's edge, so its outer half is clipped. For `inner` = 1 the shadow
    // begins at x = 2.2 (2.7 - 0.2 - 0.3) and deepens towards 2.7.
    p.Soft(RoundBox{{inner * halfW, 0.0f}, {0.2f, halfH}, 0.0f}, WithAlpha(kInk, 0.22f), 0.3f);
    // Painted after the shadow, which would otherwise darken this thin highlight.
    p.Fill(RoundBox{{inner * (halfW - 0.05f), 0.0f}, {0.03f, halfH}, 0.0f}, WithAlpha(kWhite, 0.8f));
}

// A raised button face over its lip and shadow.
template <class Face>
void DrawRaised(Painter& p, const Face& face, float depth) {
    // Painted back to front. Both outlines go down before the lip, so the lip hides the part of
    // the face's outline below the face and no dark line separates the two. That holds while
    // `depth` exceeds the 0.04 outline.
    p.Shadow(face, {0.0f, -depth * 1.6f}, depth, 0.35f);
    p.Fill(Grow(Move(face, {0.0f, -depth}), 0.04f), WithAlpha(kInk, 0.6f));
    p.Fill(Grow(face, 0.04f), WithAlpha(kInk, 0.6f));
    p.Fill(Move(face, {0.0f, -depth}), kLip);
    p.FillVertical(face, kWhite, Rgb(0.9f, 0.9f, 0.92f));
}

// The outline adds 0.05 around the shape, so on a 1 x 1 icon a shape should stay within 0.45 of
// the centre or its outline is clipped. Details such as glosses and holes must be painted after
// this call, or the gradient covers them.
template <class S>
void DrawIcon(Painter& p, const S& shape, Color fill) {
    p.Shadow(shape, {0.0f, -0.04f}, 0.04f, 0.3f);
    p.Fill(Grow(shape, 0.05f), kInk);
    p.FillVertical(shape, Lighter(fill, 0.2f), fill);
}

}  // namespace

void DrawCurtainLeft(Painter& p) { DrawCurtain(p, 1.0f); }
void DrawCurtainRight(Painter& p) { DrawCurtain(p, -1.0f); }

void DrawPanelCard(Painter& p) {
    // The lower margin is tight: the card ends at y = -5.25, and its shadow, shifted by 0.12 and
    // blurred by 0.12, ends at -5.49, just inside the sprite's -5.5.
    const RoundBox card{{0.0f, 0.05f}, {4.3f, 5.3f}, 0.6f};
    p.Shadow(card, {0.0f, -0.12f}, 0.12f, 0.35f);
    p.Fill(Move(card, {0.0f, -0.1f}), kLip);
    p.FillVertical(card, kWhite, Rgb(0.94f, 0.94f, 0.96f));
    p.Fill(Stroke(RoundBox{{0.0f, 0.05f}, {4.1f, 5.1f}, 0.45f}, 0.04f), WithAlpha(kLip, 0.6f));
}

void DrawRibbon(Painter& p) {
    // Folded tails behind a central band.
    const Polygon tail{{{2.9f, 0.3f}, {4.1f, 0.3f}, {3.7f, -0.15f}, {4.1f, -0.6f}, {2.9f, -0.6f}}};
    p.Shadow(Symmetric(tail), {0.0f, -0.06f}, 0.06f, 0.3f);
    // The tails start at x = 2.9 and the band, painted later, reaches 3.3, which hides their inner
    // ends.
    p.Outlined(Symmetric(tail), kLip, WithAlpha(kInk, 0.6f), 0.04f);
    p.Fill(Symmetric(Polygon{{{2.9f, -0.6f}, {3.3f, -0.6f}, {3.3f, -0.3f}}}), Darker(kLip, 0.3f));
    const RoundBox band{{0.0f, 0.02f}, {3.3f, 0.6f}, 0.12f};
    p.Shadow(band, {0.0f, -0.08f}, 0.08f, 0.3f);
    p.Fill(Grow(band, 0.04f), WithAlpha(kInk, 0.6f));
    p.FillVertical(band, kWhite, Rgb(0.88f, 0.88f, 0.9f));
    p.Fill(Capsule{{-3.0f, 0.45f}, {3.0f, 0.45f}, 0.05f}, WithAlpha(kWhite, 0.7f));
}

void DrawButtonWide(Painter& p) {
    // The radius must not exceed the half height of 0.6; at 0.55 the ends keep a short straight
    // piece.
    DrawRaised(p, RoundBox{{0.0f, 0.07f}, {3.75f, 0.6f}, 0.55f}, 0.1f);
    p.Fill(Capsule{{-3.2f, 0.46f}, {3.2f, 0.46f}, 0.07f}, WithAlpha(kWhite, 0.65f));
}

void DrawButtonRound(Painter& p) {
    DrawRaised(p, Circle{{0.0f, 0.06f}, 0.84f}, 0.1f);
    // The pivot is the ellipse's own centre, so the gloss tilts in place to follow the upper left
    // rim.
    p.Fill(Rotate(Ellipse{{-0.35f, 0.5f}, {0.28f, 0.1f}}, {-0.35f, 0.5f}, 30.0f), WithAlpha(kWhite, 0.65f));
}

void DrawHudPill(Painter& p) {
    // A radius equal to the half height makes the ends full semicircles.
    p.Shadow(RoundBox{{0.0f, 0.0f}, {1.6f, 0.4f}, 0.4f}, {0.0f, -0.04f}, 0.04f, 0.3f);
    p.FillVertical(RoundBox{{0.0f, 0.0f}, {1.6f, 0.4f}, 0.4f}, Lighter(kInk, 0.18f), kInk);
    p.Fill(Stroke(RoundBox{{0.0f, 0.0f}, {1.56f, 0.36f}, 0.36f}, 0.025f), WithAlpha(kWhite, 0.2f));
}

void DrawIconHeart(Painter& p) {
    DrawIcon(p, Heart({0.0f, 0.02f}, 1.0f), kCoral);
    p.Fill(Rotate(Ellipse{{-0.2f, 0.18f}, {0.09f, 0.05f}}, {-0.2f, 0.18f}, 40.0f), WithAlpha(kWhite, 0.8f));
}

void DrawIconDiamond(Painter& p) {
    p.Shadow(Gem({0.0f, 0.0f}, 0.8f), {0.0f, -0.04f}, 0.04f, 0.3f);
    DrawGem(p, {0.0f, 0.0f}, 0.8f);
}

void DrawIconVideo(Painter& p) {
    // The lens triangle's tip at x = 0.16 lies inside the body, which ends at 0.2, so the union
    // gets one unbroken outline.
    const auto camera = Union(RoundBox{{-0.1f, 0.0f}, {0.3f, 0.23f}, 0.07f},
                              Polygon{{{0.16f, 0.0f}, {0.42f, 0.2f}, {0.42f, -0.2f}}});
    DrawIcon(p, camera, kWhite);
    p.Fill(Polygon{{{-0.2f, 0.11f}, {-0.2f, -0.11f}, {0.0f, 0.0f}}}, kCoral);
}

void DrawIconRestart(Painter& p) {
    // A ring open at the top right, its end an arrowhead.
    const auto ring = Subtract(Stroke(Circle{{0.0f, -0.02f}, 0.27f}, 0.12f),
                               Polygon{{{0.0f, -0.02f}, {0.5f, 0.5f}, {0.55f, -0.02f}}});
    // The wedge above starts at the ring's centre and passes its outer radius of 0.33, removing
    // roughly the arc from 0 to 46 degrees. The head overlaps the upper cut end, so both are
    // outlined as one piece.
    const Polygon head{{{0.1f, 0.5f}, {0.36f, 0.23f}, {0.0f, 0.14f}}};
    DrawIcon(p, Union(ring, head), kWhite);
}

void DrawIconMask(Painter& p) {
    const auto mask = Union(Symmetric(Ellipse{{0.18f, 0.0f}, {0.22f, 0.18f}}), RoundBox{{0.0f, 0.04f}, {0.15f, 0.1f}, 0.05f},
                            Symmetric(Polygon{{{0.34f, 0.08f}, {0.46f, 0.2f}, {0.44f, -0.04f}}}));
    DrawIcon(p, mask, kCoral);
    // Erasing comes after DrawIcon so that the holes go through fill, outline and shadow alike.
    // The ink rim follows, since it straddles the hole's edge and erasing later would remove its
    // inner half.
    p.Erase(Symmetric(Ellipse{{0.18f, 0.0f}, {0.1f, 0.08f}}));
    p.Fill(Stroke(Symmetric(Ellipse{{0.18f, 0.0f}, {0.1f, 0.08f}}), 0.05f), kInk);
}

void DrawIconClose(Painter& p) {
    // Joined before drawing: two separate DrawIcon calls would lay the second bar's outline across
    // the first.
    const auto cross = Union(Capsule{{-0.24f, -0.24f}, {0.24f, 0.24f}, 0.08f}, Capsule{{-0.24f, 0.24f}, {0.24f, -0.24f}, 0.08f});
    DrawIcon(p, cross, kWhite);
}

void DrawIconTap(Painter& p) {
    // A pointing hand under a ripple.
    p.Fill(Stroke(Circle{{-0.06f, 0.22f}, 0.13f}, 0.035f), WithAlpha(kWhite, 0.8f));
    // Both ripples are centred on the upper end of the pointing finger and painted first, so the
    // hand covers them.
    p.Fill(Stroke(Circle{{-0.06f, 0.22f}, 0.22f}, 0.025f), WithAlpha(kWhite, 0.45f));
    const auto hand = Union(RoundBox{{0.03f, -0.26f}, {0.21f, 0.19f}, 0.12f},
                            Capsule{{-0.06f, -0.1f}, {-0.06f, 0.22f}, 0.07f},
                            Capsule{{0.07f, -0.12f}, {0.07f, 0.0f}, 0.065f},
                            Capsule{{0.19f, -0.14f}, {0.19f, -0.04f}, 0.06f});
    DrawIcon(p, hand, kWhite);
}

void DrawIconCrown(Painter& p) {
    const Polygon crown{{{-0.36f, -0.22f}, {0.36f, -0.22f}, {0.42f, 0.2f}, {0.19f, 0.02f}, {0.0f, 0.3f},
                         {-0.19f, 0.02f}, {-0.42f, 0.2f}}};
    DrawIcon(p, crown, kSun);
    p.Fill(RoundBox{{0.0f, -0.15f}, {0.34f, 0.04f}, 0.02f}, kOrange);
    for (float x : {-0.18f, 0.0f, 0.18f}) p.Fill(Circle{{x, -0.04f}, 0.04f}, kCoral);
}

void DrawIconLock(Painter& p) {
    // The box removes the ring below y = 0.08, leaving an arch. The body's top is at 0.13, so it
    // covers the cut ends.
    const auto shackle = Subtract(Stroke(Circle{{0.0f, 0.1f}, 0.19f}, 0.08f), RoundBox{{0.0f, -0.12f}, {0.4f, 0.2f}, 0.0f});
    const RoundBox body{{0.0f, -0.12f}, {0.3f, 0.25f}, 0.07f};
    DrawIcon(p, Union(shackle, body), kSun);
    p.Fill(Union(Circle{{0.0f, -0.08f}, 0.06f}, Polygon{{{-0.035f, -0.1f}, {0.035f, -0.1f}, {0.05f, -0.25f}, {-0.05f, -0.25f}}}),
           kInk);
}

namespace {
// An arrow pointing left; `side` -1 mirrors it to point right.
Polygon Arrow(float side) {
    // A `side` of -1 gives s = 1 and puts the tip at x = -0.32; a `side` of 1 puts it at 0.32. The
    // flip also reverses the winding, which Polygon accepts.
    const float s = -side;
    return Polygon{{{-0.32f * s, 0.0f},
                    {0.04f * s, 0.34f},
                    {0.04f * s, 0.14f},
                    {0.3f * s, 0.14f},
                    {0.3f * s, -0.14f},
                    {0.04f * s, -0.14f},
                    {0.04f * s, -0.34f}}};
}
}  // namespace

void DrawIconArrowLeft(Painter& p) { DrawIcon(p, Arrow(-1.0f), kWhite); }
void DrawIconArrowRight(Painter& p) { DrawIcon(p, Arrow(1.0f), kWhite); }

void DrawIconSound(Painter& p) {
    const Polygon speaker{{{-0.36f, -0.12f}, {-0.18f, -0.12f}, {0.04f, -0.32f}, {0.04f, 0.32f}, {-0.18f, 0.12f}, {-0.36f, 0.12f}}};
    // Covers x from -0.5 to 0.1 and is taller than both rings, so only their arcs to the right of
    // 0.1 remain as waves.
    const RoundBox leftHalf{{-0.2f, 0.0f}, {0.3f, 0.6f}, 0.0f};
    const auto waves = Subtract(Union(Stroke(Circle{{0.04f, 0.0f}, 0.2f}, 0.06f), Stroke(Circle{{0.04f, 0.0f}, 0.34f}, 0.06f)),
                                leftHalf);
    DrawIcon(p, Union(speaker, waves), kWhite);
}

// The same speaker, a cross where the waves were.
void DrawIconSoundMuted(Painter& p) {
    // These points repeat those in DrawIconSound; change both together or the speaker shifts when
    // the icons are swapped.
    const Polygon speaker{{{-0.36f, -0.12f}, {-0.18f, -0.12f}, {0.04f, -0.32f}, {0.04f, 0.32f}, {-0.18f, 0.12f}, {-0.36f, 0.12f}}};
    // The cross reaches x = 0.45, so its 0.05 outline ends exactly at the sprite's edge.
    const auto cross = Union(Capsule{{0.14f, -0.16f}, {0.4f, 0.16f}, 0.05f}, Capsule{{0.14f, 0.16f}, {0.4f, -0.16f}, 0.05f});
    DrawIcon(p, Union(speaker, cross), kWhite);
}

}  // namespace content::art
