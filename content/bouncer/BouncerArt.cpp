// The cloud-bouncer's art: a fluffy lilac hero, clouds, mushrooms, seeds and scenery for three
// moods (bright sky, green forest, violet dusk).
#include "content/bouncer/BouncerArt.h"

#include <cmath>

#include "content/art/ArtColors.h"
#include "content/art/ShapeKit.h"
#include "content/bouncer/BouncerSprites.h"
#include "content/bouncer/MonsterArt.h"
#include "engine/math/Transcendental.h"

namespace content::art {
namespace {

using namespace colors;
namespace bs = bouncer_sprites;

constexpr float kLine = 0.05f;
constexpr Color kFur = Rgb(0.78f, 0.62f, 0.98f);
constexpr Color kFurLight = Rgb(0.93f, 0.86f, 1.0f);
constexpr Color kCloudShade = Rgb(0.80f, 0.87f, 0.98f);

// The hero, in a 1.4 x 1.4 sprite: a tufted ball with two feet. `squash` > 0 flattens it,
// < 0 stretches it; `stride` moves the feet apart and back.
struct Pose {
    // Changes width and height in opposite directions by half its value: 0.22 gives radii of 0.555
    // and 0.445 in place of 0.5.
    float squash = 0.0f;
    // Added outward on both sides to the feet's resting distance of 0.22, so -0.08 brings them in
    // to 0.14.
    float stride = 0.0f;
    // Moves the whole face, because the cheek and mouth are placed relative to the eyes.
    float eyeLift = 0.0f;
    // Switches to coral fur, crossed-out eyes and an open mouth.
    bool hit = false;
};

// Paints back to front: ground shadow, feet, tufts, body, then face. The six hero sprites all come
// from here and differ only in their Pose.
void DrawHero(Painter& p, const Pose& pose) {
    const float rx = 0.5f * (1.0f + 0.5f * pose.squash);
    const float ry = 0.5f * (1.0f - 0.5f * pose.squash);
    // Ties the centre to the height so that the body's bottom, c.y - ry, is -0.58 for every
    // squash. The hero flattens or stretches from the feet up and doesn't lift off them.
    const Vec2 c{0.0f, -0.08f + (ry - 0.5f)};
    p.Soft(Ellipse{{0.0f, -0.66f}, {0.42f, 0.05f}}, WithAlpha(kInk, 0.25f), 0.04f);
    for (float side : {-1.0f, 1.0f}) {
        const float fx = side * 0.22f + pose.stride * side;
        p.Outlined(Ellipse{{fx, -0.6f}, {0.16f, 0.08f}}, Rgb(0.98f, 0.70f, 0.40f), kInk, 0.035f);
    }
    // The fur: a ring of tufts around the body.
    const Color fur = pose.hit ? Lighter(kCoral, 0.3f) : kFur;
    // The ink discs of all tufts go down before any fur. In a single loop each tuft's ink would
    // cut into the fur of the one before it.
    for (int i = 0; i < 12; ++i) {
        // 0.5236 radians is 30 degrees, so twelve tufts close the circle. The second loop must use
        // the same angle and ring size, or the ink would no longer frame the fur.
        const float a = static_cast<float>(i) * 0.5236f;
        p.Fill(Circle{{c.x + engine::Cos(a) * rx * 0.92f, c.y + engine::Sin(a) * ry * 0.92f}, 0.13f + kLine}, kInk);
    }
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 0.5236f;
        p.Fill(Circle{{c.x + engine::Cos(a) * rx * 0.92f, c.y + engine::Sin(a) * ry * 0.92f}, 0.13f}, fur);
    }
    // Hides the inner halves of the tufts and their ink, leaving just the scalloped rim visible.
    p.Fill(Ellipse{c, {rx, ry}}, fur);
    p.Fill(Ellipse{{c.x, c.y - 0.18f * ry}, {rx * 0.62f, ry * 0.5f}}, WithAlpha(kFurLight, 0.85f));
    p.Fill(Rotate(Ellipse{{c.x - 0.24f, c.y + 0.26f}, {0.1f, 0.05f}}, {c.x - 0.24f, c.y + 0.26f}, 35.0f),
           WithAlpha(kWhite, 0.7f));
    // The face looks to the right (the sprite is mirrored when it turns).
    const Vec2 eye{c.x + 0.16f, c.y + 0.12f + pose.eyeLift};
    // The offsets put the eyes at about -0.03 and 0.23 from the body's centre. That shift to one
    // side is what makes the head look turned.
    for (float dx : {-0.19f, 0.07f}) {
        const Vec2 e{eye.x + dx, eye.y};
        if (pose.hit) {
            p.Fill(Capsule{{e.x - 0.07f, e.y - 0.07f}, {e.x + 0.07f, e.y + 0.07f}, 0.03f}, kInk);
            p.Fill(Capsule{{e.x - 0.07f, e.y + 0.07f}, {e.x + 0.07f, e.y - 0.07f}, 0.03f}, kInk);
        } else {
            p.Outlined(Ellipse{e, {0.09f, 0.12f}}, kWhite, kInk, 0.03f);
            p.Fill(Circle{{e.x + 0.03f, e.y - 0.01f}, 0.055f}, kInk);
            p.Fill(Circle{{e.x + 0.05f, e.y + 0.03f}, 0.02f}, kWhite);
        }
    }
    p.Fill(Ellipse{{eye.x + 0.2f, eye.y - 0.17f}, {0.06f, 0.035f}}, WithAlpha(kPink, 0.9f));
    const Vec2 mouth{eye.x - 0.05f, eye.y - 0.2f};
    // The smile is a ring clipped by a box from 0.11 to 0.01 below the mouth's centre, which keeps
    // only the lower arc.
    if (pose.hit)
        p.Fill(Ellipse{mouth, {0.06f, 0.05f}}, kInk);
    else
        p.Fill(Intersect(Stroke(Circle{mouth, 0.07f}, 0.03f), RoundBox{{mouth.x, mouth.y - 0.06f}, {0.1f, 0.05f}, 0.0f}),
               kInk);
}

void DrawHeroIdle(Painter& p) { DrawHero(p, {}); }
// Values follow the order of Pose's fields: squash, stride, eyeLift, hit. Reordering the struct
// would silently change these poses. The two run frames have strides of opposite sign, so
// alternating them moves the feet out and in.
void DrawHeroRunA(Painter& p) { DrawHero(p, {0.06f, 0.08f, 0.0f, false}); }
void DrawHeroRunB(Painter& p) { DrawHero(p, {-0.04f, -0.08f, 0.02f, false}); }
void DrawHeroJump(Painter& p) { DrawHero(p, {-0.16f, -0.06f, 0.05f, false}); }
void DrawHeroFall(Painter& p) { DrawHero(p, {0.1f, 0.1f, -0.03f, false}); }
void DrawHeroHit(Painter& p) { DrawHero(p, {0.22f, 0.0f, 0.0f, true}); }

// A cloud filling a w x h sprite: a row of puffs on a flat base.
void DrawPuffyCloud(Painter& p, Vec2 half, Color top, Color bottom, bool outline) {
    const float r = half.y * 0.62f;
    const auto base = RoundBox{{0.0f, -half.y * 0.35f}, {half.x - 0.05f, half.y * 0.55f}, half.y * 0.5f};
    const auto bumps = Union(Circle{{-half.x * 0.5f, half.y * 0.05f}, r * 0.9f}, Circle{{-half.x * 0.05f, half.y * 0.2f}, r},
                             Circle{{half.x * 0.45f, half.y * 0.02f}, r * 0.85f});
    // Base and puffs are merged before outlining, so no ink shows where they overlap.
    const auto shape = Union(base, bumps);
    if (outline) p.Fill(Grow(shape, 0.06f), WithAlpha(kInk, 0.85f));
    p.FillVertical(shape, top, bottom);
    p.Fill(Circle{{-half.x * 0.15f, half.y * 0.42f}, r * 0.3f}, WithAlpha(kWhite, 0.8f));
}

// Half of the 4.0 x 1.4 size listed in AppendBouncerArt. The same pairing holds for the other
// clouds.
void DrawCloud(Painter& p) { DrawPuffyCloud(p, {2.0f, 0.7f}, kWhite, kCloudShade, true); }

void DrawCloudBounce(Painter& p) {
    DrawPuffyCloud(p, {1.5f, 0.6f}, Lighter(kPink, 0.5f), kPink, true);
    // A spring coil under it.
    for (int i = 0; i < 3; ++i)
        p.Fill(Stroke(Ellipse{{0.0f, -0.45f - 0.06f * static_cast<float>(i)}, {0.3f, 0.05f}}, 0.035f), kInk);
}

void DrawMushroom(Painter& p, Color cap, Color spots) {
    // 2 x 2: a stem and a domed cap whose top is the bouncing surface.
    p.Soft(Ellipse{{0.0f, -0.95f}, {0.6f, 0.05f}}, WithAlpha(kInk, 0.25f), 0.04f);
    p.Outlined(RoundBox{{0.0f, -0.5f}, {0.28f, 0.48f}, 0.2f}, kCream, kInk, kLine);
    // The box keeps only the part of the ellipse above y = 0, which turns it into a dome with a
    // flat underside.
    const auto capShape = Intersect(Ellipse{{0.0f, 0.0f}, {0.95f, 0.9f}}, RoundBox{{0.0f, 0.45f}, {1.0f, 0.45f}, 0.0f});
    // The grown outline reaches down to -0.05 and so covers the stem's top at -0.02. That is why
    // the cap is painted after the stem.
    p.Fill(Grow(capShape, kLine), kInk);
    p.FillVertical(capShape, Lighter(cap, 0.2f), Darker(cap, 0.1f));
    // Each spot is clipped to the cap, so one placed near the rim can't spill past it.
    for (Vec2 s : {Vec2{-0.5f, 0.35f}, Vec2{0.1f, 0.65f}, Vec2{0.55f, 0.3f}, Vec2{-0.1f, 0.22f}})
        p.Fill(Intersect(Circle{s, 0.13f}, capShape), spots);
}

void DrawMushroomRed(Painter& p) { DrawMushroom(p, kCoral, kWhite); }
void DrawMushroomBlue(Painter& p) { DrawMushroom(p, kBlue, kCyan); }
void DrawMushroomGreen(Painter& p) { DrawMushroom(p, kGreen, Lighter(kSun, 0.4f)); }

// A seed, 0.8 x 1.2, leaning by `lean` degrees about its base.
void DrawSeed(Painter& p, float lean) {
    // The shared pivot near the sprite's bottom. Body, seam and leaf all turn about it and so sway
    // as one piece; the leaf adds a fixed 20 degrees of its own.
    const Vec2 base{0.0f, -0.55f};
    p.Outlined(Rotate(Ellipse{{0.0f, -0.1f}, {0.26f, 0.4f}}, base, lean), Rgb(0.86f, 0.64f, 0.36f), kInk, 0.04f);
    p.Fill(Rotate(Capsule{{0.0f, -0.35f}, {0.0f, 0.15f}, 0.03f}, base, lean), WithAlpha(Darker(kClay, 0.3f), 0.7f));
    p.Outlined(Rotate(Ellipse{{0.12f, 0.38f}, {0.14f, 0.07f}}, base, lean + 20.0f), kGreen, kInk, 0.03f);
}
void DrawSeedIdle(Painter& p) { DrawSeed(p, 0.0f); }
// Equal leans either way from upright. The Seed controller's "Shake" state alternates between this
// frame and the next.
void DrawSeedShakeA(Painter& p) { DrawSeed(p, 14.0f); }
void DrawSeedShakeB(Painter& p) { DrawSeed(p, -14.0f); }

void DrawGroundBlock(Painter& p, Color top, Color body, Color flecks) {
    // 4 x 1: a block with a lighter lip.
    const RoundBox block{{0.0f, 0.0f}, {2.0f, 0.5f}, 0.12f};
    p.FillVertical(block, body, Darker(body, 0.35f));
    // The lip's box starts at y = 0.24 and goes slightly past the block's top. Intersecting it
    // with the block gives the lip the same rounded corners.
    p.Fill(Intersect(block, RoundBox{{0.0f, 0.38f}, {2.0f, 0.14f}, 0.0f}), top);
    // The height depends on x, from -0.225 at the left fleck to -0.065 at the right one, so they
    // don't lie in a level row.
    for (float x : {-1.5f, -0.7f, 0.2f, 1.1f, 1.7f}) p.Fill(Circle{{x, -0.15f + 0.05f * x}, 0.06f}, flecks);
}
void DrawTurf(Painter& p) { DrawGroundBlock(p, kGreen, Rgb(0.45f, 0.30f, 0.22f), Rgb(0.58f, 0.42f, 0.3f)); }
void DrawDuskRock(Painter& p) {
    DrawGroundBlock(p, Rgb(0.72f, 0.58f, 0.95f), Rgb(0.30f, 0.22f, 0.45f), Rgb(0.45f, 0.36f, 0.62f));
}

void DrawCrystal(Painter& p) {
    // 1.2 x 1.6.
    const Polygon gem{{{0.0f, 0.78f}, {0.5f, 0.3f}, {0.42f, -0.78f}, {-0.42f, -0.78f}, {-0.5f, 0.3f}}};
    p.Fill(Grow(gem, 0.04f), kInk);
    p.FillVertical(gem, Lighter(kCyan, 0.5f), kCyanDeep);
    p.Fill(Polygon{{{0.0f, 0.7f}, {0.18f, 0.3f}, {0.0f, -0.7f}, {-0.18f, 0.3f}}}, WithAlpha(kWhite, 0.45f));
}

void DrawGate(Painter& p) {
    // 2 x 3: an arch with a swirling inside.
    const auto arch = Union(RoundBox{{0.0f, -0.45f}, {0.9f, 1.0f}, 0.0f}, Circle{{0.0f, 0.55f}, 0.9f});
    const auto inside = Union(RoundBox{{0.0f, -0.5f}, {0.62f, 0.95f}, 0.0f}, Circle{{0.0f, 0.5f}, 0.62f});
    // In both outlines the circle's radius equals the box's half width, 0.9 outside and 0.62
    // inside, so the curve runs on from the straight sides. Both boxes end at y = -1.45, so the
    // opening reaches the floor with no sill.
    p.Soft(arch, WithAlpha(kSunLight, 0.5f), 0.1f);
    p.Fill(Grow(arch, 0.04f), kInk);
    p.FillVertical(arch, Rgb(0.93f, 0.82f, 0.58f), Rgb(0.74f, 0.56f, 0.38f));
    p.FillVertical(inside, Lighter(kSun, 0.5f), Lighter(kPurple, 0.4f));
    // Rings of radius 0.18, 0.34 and 0.5, all narrower than the opening's half width of 0.62.
    for (int i = 0; i < 3; ++i)
        p.Fill(Stroke(Circle{{0.0f, 0.1f}, 0.18f + 0.16f * static_cast<float>(i)}, 0.04f), WithAlpha(kWhite, 0.6f));
}

void DrawFurFly(Painter& p, float wing) {
    // 0.8 x 0.8: a glowing fuzzball with wings.
    p.Soft(Circle{{0.0f, 0.0f}, 0.3f}, WithAlpha(kSunLight, 0.6f), 0.1f);
    // Pivot and angle both take the sign of `side`, so the wings beat as mirror images. They are
    // painted before the fuzz, which covers their roots.
    for (float side : {-1.0f, 1.0f})
        p.Fill(Rotate(Ellipse{{side * 0.22f, 0.16f}, {0.14f, 0.07f}}, {side * 0.1f, 0.08f}, side * wing),
               WithAlpha(kWhite, 0.8f));
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 0.628 radians make a full turn. These tufts have no ink, so one pass is
        // enough, unlike the hero's.
        const float a = static_cast<float>(i) * 0.628f;
        p.Fill(Circle{{engine::Cos(a) * 0.16f, engine::Sin(a) * 0.16f - 0.02f}, 0.07f}, Rgb(1.0f, 0.84f, 0.45f));
    }
    p.Fill(Circle{{0.0f, -0.02f}, 0.16f}, Rgb(1.0f, 0.9f, 0.55f));
    p.Fill(Symmetric(Circle{{0.06f, 0.0f}, 0.03f}), kInk);
}
// Together the two frames swing the wings through 45 degrees; the FurFly controller alternates
// them.
void DrawFurFlyA(Painter& p) { DrawFurFly(p, 25.0f); }
void DrawFurFlyB(Painter& p) { DrawFurFly(p, -20.0f); }

void DrawLamp(Painter& p) {
    // 1 x 4: a post with a round lantern on top.
    p.Outlined(RoundBox{{0.0f, -0.5f}, {0.09f, 1.45f}, 0.05f}, Rgb(0.35f, 0.28f, 0.25f), kInk, 0.04f);
    p.Outlined(RoundBox{{0.0f, -1.92f}, {0.35f, 0.08f}, 0.04f}, Rgb(0.35f, 0.28f, 0.25f), kInk, 0.04f);
    p.Outlined(Circle{{0.0f, 1.45f}, 0.4f}, Rgb(1.0f, 0.96f, 0.82f), kInk, 0.05f);
    p.Fill(Stroke(Circle{{0.0f, 1.45f}, 0.4f}, 0.06f), Rgb(0.35f, 0.28f, 0.25f));
}

void DrawGlow(Painter& p) {
    // 2 x 2: a radial fade, brightest in the middle.
    for (int i = 0; i < 8; ++i) {
        // Eight faint discs shrink from radius 0.8 to about 0.18, each with a blur in proportion
        // to its size. The middle lies under all of them and the rim under one, and that overlap
        // makes the fade.
        const float r = 1.0f - 0.11f * static_cast<float>(i);
        p.Soft(Circle{{0.0f, 0.0f}, r * 0.8f}, WithAlpha(kWhite, 0.14f), r * 0.25f);
    }
    p.Soft(Circle{{0.0f, 0.0f}, 0.12f}, kWhite, 0.08f);  // the hot centre
}

void DrawPuff(Painter& p) { p.Soft(Circle{{0.0f, 0.0f}, 0.16f}, kWhite, 0.08f); }

void DrawSpark(Painter& p) {
    p.Soft(Circle{{0.0f, 0.0f}, 0.07f}, WithAlpha(kWhite, 0.9f), 0.06f);
    // Painted over the soft disc so that the points stay crisp.
    p.Fill(Sparkle({0.0f, 0.0f}, 0.13f), kWhite);
}

void DrawFarCloud(Painter& p) {
    // Opaque art, made faint by each level's tint.
    DrawPuffyCloud(p, {3.0f, 1.0f}, kWhite, Rgb(0.86f, 0.92f, 1.0f), false);
}

void DrawSun(Painter& p) {
    // The halo goes first and is a little larger than the disc, so only its edge shows around the
    // sun.
    p.Soft(Circle{{0.0f, 0.0f}, 1.2f}, WithAlpha(kSunLight, 0.5f), 0.35f);
    p.FillVertical(Circle{{0.0f, 0.0f}, 1.1f}, Lighter(kSun, 0.5f), kSun);
}

void DrawTree(Painter& p) {
    // 5 x 10: a trunk under three round crowns.
    p.FillVertical(RoundBox{{0.0f, -2.8f}, {0.38f, 2.2f}, 0.2f}, Rgb(0.36f, 0.24f, 0.18f), Rgb(0.25f, 0.16f, 0.12f));
    const Color deep = Rgb(0.13f, 0.38f, 0.22f), mid = Rgb(0.2f, 0.52f, 0.28f), light = Rgb(0.32f, 0.66f, 0.33f);
    // Crowns run from dark at the back to light in front; the order gives the flat colours their
    // depth.
    p.Fill(Circle{{-1.1f, 0.6f}, 1.3f}, deep);
    p.Fill(Circle{{1.1f, 0.8f}, 1.25f}, deep);
    p.Fill(Circle{{0.0f, 2.0f}, 1.6f}, mid);
    p.Fill(Circle{{-0.5f, 2.6f}, 0.7f}, light);
    p.Fill(Circle{{0.9f, 1.3f}, 0.55f}, light);
}

void DrawBush(Painter& p) {
    // 3 x 1.5.
    const Color c = Rgb(0.22f, 0.56f, 0.3f);
    p.Fill(Union(Circle{{-0.8f, -0.2f}, 0.55f}, Circle{{0.0f, 0.0f}, 0.72f}, Circle{{0.85f, -0.22f}, 0.5f}), c);
    p.Fill(Circle{{-0.2f, 0.3f}, 0.2f}, Lighter(c, 0.3f));
}

void DrawMoon(Painter& p) {
    p.Soft(Circle{{0.0f, 0.0f}, 1.3f}, WithAlpha(Rgb(1.0f, 0.85f, 0.95f), 0.35f), 0.35f);
    // The cutting circle is shifted up and to the right, leaving a crescent that is thickest at
    // the lower left. The halo painted before it shows through the cut.
    p.Fill(Subtract(Circle{{0.0f, 0.0f}, 1.2f}, Circle{{0.55f, 0.35f}, 1.0f}), Rgb(1.0f, 0.93f, 0.8f));
}

void DrawStar(Painter& p) { p.Fill(Sparkle({0.0f, 0.0f}, 0.15f), Rgb(1.0f, 0.95f, 0.85f)); }

void DrawHill(Painter& p) {
    // 12 x 5: a dark dome of a hill against the dusk, standing on the sprite's bottom edge.
    p.FillVertical(Ellipse{{0.0f, -2.5f}, {6.0f, 5.0f}}, Rgb(0.33f, 0.2f, 0.47f), Rgb(0.2f, 0.12f, 0.32f));
}

void DrawFern(Painter& p) {
    // 6 x 6: fronds rising from the bottom edge to near the top, white to be tinted.
    for (int i = 0; i < 7; ++i) {
        // Seven roots spread from x = -2.6 to 2.62, nearly the full width of the sprite.
        const float x = -2.6f + 0.87f * static_cast<float>(i);
        // Even fronds lean one way and odd ones the other, and the second term adds a gradual fan:
        // 8 degrees for the first, -11 for the middle one and 20 for the last.
        const float lean = (i % 2 == 0 ? 14.0f : -11.0f) + 2.0f * static_cast<float>(i - 3);
        // (i * 5) % 3 runs 0, 2, 1 and repeats, giving heights of 3.6, 5.4 and 4.5. The pattern is
        // fixed, so the picture is the same every time.
        const float h = 3.6f + 0.9f * static_cast<float>((i * 5) % 3);
        // The ellipse's lower end and the pivot are both at y = -3, so a frond tilts without its
        // root leaving the bottom edge.
        p.Fill(Rotate(Ellipse{{x, -3.0f + h * 0.5f}, {0.3f, h * 0.5f}}, {x, -3.0f}, lean), kWhite);
    }
    // A solid strip over the lowest 2 units that closes the gaps between the roots.
    p.Fill(RoundBox{{0.0f, -2.0f}, {3.0f, 1.0f}, 0.0f}, kWhite);
}

// The same size as DrawHaze but without the fade.
void DrawHazeSolid(Painter& p) { p.Fill(RoundBox{{0.0f, 0.0f}, {4.0f, 4.0f}, 0.0f}, kWhite); }

void DrawHaze(Painter& p) {
    // 8 x 8: clear at the top, solid at the bottom; tinted by each level.
    p.FillVertical(RoundBox{{0.0f, 0.0f}, {4.0f, 4.0f}, 0.0f}, WithAlpha(kWhite, 0.0f), kWhite);
}

}  // namespace

// Adds to the end of the list and leaves what is already there untouched. Names aren't checked for
// duplicates; FindSpriteArt would return the earlier entry.
void AppendBouncerArt(std::vector<SpriteArt>& all) {
    const Vec2 hero{1.4f, 1.4f};
    // The drawings use fixed coordinates about the sprite's centre, so a size changed here doesn't
    // rescale the art. For example, DrawHill's centre at y = -2.5 is the bottom edge only while
    // the height is 5.
    const SpriteArt art[] = {
        {bs::kHeroIdle, hero, &DrawHeroIdle},
        {bs::kHeroRunA, hero, &DrawHeroRunA},
        {bs::kHeroRunB, hero, &DrawHeroRunB},
        {bs::kHeroJump, hero, &DrawHeroJump},
        {bs::kHeroFall, hero, &DrawHeroFall},
        {bs::kHeroHit, hero, &DrawHeroHit},
        {bs::kCloud, {4.0f, 1.4f}, &DrawCloud},
        {bs::kCloudBounce, {3.0f, 1.2f}, &DrawCloudBounce},
        {bs::kMushroomRed, {2.0f, 2.0f}, &DrawMushroomRed},
        {bs::kMushroomBlue, {2.0f, 2.0f}, &DrawMushroomBlue},
        {bs::kMushroomGreen, {2.0f, 2.0f}, &DrawMushroomGreen},
        {bs::kSeedIdle, {0.8f, 1.2f}, &DrawSeedIdle},
        {bs::kSeedShakeA, {0.8f, 1.2f}, &DrawSeedShakeA},
        {bs::kSeedShakeB, {0.8f, 1.2f}, &DrawSeedShakeB},
        {bs::kTurf, {4.0f, 1.0f}, &DrawTurf},
        {bs::kDuskRock, {4.0f, 1.0f}, &DrawDuskRock},
        {bs::kCrystal, {1.2f, 1.6f}, &DrawCrystal},
        {bs::kGate, {2.0f, 3.0f}, &DrawGate},
        {bs::kFurFlyA, {0.8f, 0.8f}, &DrawFurFlyA},
        {bs::kFurFlyB, {0.8f, 0.8f}, &DrawFurFlyB},
        {bs::kLamp, {1.0f, 4.0f}, &DrawLamp},
        {bs::kGlow, {2.0f, 2.0f}, &DrawGlow},
        {bs::kPuff, {0.5f, 0.5f}, &DrawPuff},
        {bs::kSpark, {0.3f, 0.3f}, &DrawSpark},
        {bs::kFarCloud, {6.0f, 2.0f}, &DrawFarCloud},
        {bs::kSun, {3.2f, 3.2f}, &DrawSun},
        {bs::kTree, {5.0f, 10.0f}, &DrawTree},
        {bs::kBush, {3.0f, 1.5f}, &DrawBush},
        {bs::kMoon, {3.4f, 3.4f}, &DrawMoon},
        {bs::kStar, {0.3f, 0.3f}, &DrawStar},
        {bs::kHill, {12.0f, 5.0f}, &DrawHill},
        {bs::kHaze, {8.0f, 8.0f}, &DrawHaze},
        {bs::kFern, {6.0f, 6.0f}, &DrawFern},
        {bs::kHazeSolid, {8.0f, 8.0f}, &DrawHazeSolid},
    };
    for (const SpriteArt& a : art) all.push_back(a);
    AppendMonsterArt(all);
}

}  // namespace content::art
