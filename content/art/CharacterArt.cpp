// The player: a round, sunny blob with a sprout on its head. Its feet stand on the sprite's
// bottom edge, which the scene puts on the platform's top face.
#include "content/art/ArtColors.h"
#include "content/art/CharacterGeometry.h"
#include "content/art/Drawings.h"
#include "content/art/ShapeKit.h"

namespace content::art {
namespace {

using namespace colors;

constexpr float kOutline = 0.045f;
// Spans y from -1.14 to 0.42. The corner radius must not exceed the smaller half size, 0.68.
constexpr RoundBox kBody{{0.0f, -0.36f}, {0.68f, 0.78f}, 0.64f};
constexpr Vec2 kFace{kFaceCentre.x, kFaceCentre.y};

// Both callers fill this by position, so reordering the fields would silently swap colours.
struct Look {
    Color body;
    Color belly;
    Color limbs;
};

// A droop of 0 stands the sprout up and 1 wilts it: the tip moves from (0.05, 0.64) to (0.15,
// 0.56) and the right leaf turns from 25 to -45 degrees. Both leaves pivot on the tip, so they
// stay attached.
void DrawSprout(Painter& p, float droop) {
    const Vec2 base{0.0f, 0.38f};
    const Vec2 tip{0.05f + 0.1f * droop, 0.64f - 0.08f * droop};
    const Color leaf = droop > 0.0f ? Darker(kGreen, 0.25f) : kGreen;
    p.Outlined(Capsule{base, tip, 0.035f}, Darker(kGreen, 0.3f), kInk, 0.03f);
    p.Outlined(Rotate(Ellipse{{tip.x + 0.13f, tip.y + 0.04f}, {0.16f, 0.075f}}, tip, 25.0f - 70.0f * droop), leaf, kInk,
               0.03f);
    p.Outlined(Rotate(Ellipse{{tip.x - 0.11f, tip.y + 0.05f}, {0.12f, 0.065f}}, tip, -30.0f - 40.0f * droop), leaf,
               kInk, 0.03f);
}

// Later fills cover earlier ones, so the order here is the layering. The sprout starts at y =
// 0.38, below the body's top at 0.42, so the body hides its root.
void DrawBody(Painter& p, const Look& look, float droop) {
    p.Soft(Ellipse{{0.0f, -1.21f}, {0.55f, 0.06f}}, WithAlpha(kInk, 0.3f), 0.04f);
    DrawSprout(p, droop);
    // Arms and feet behind the body.
    for (float side : {-1.0f, 1.0f}) {
        // The angle's sign follows the side, so both arms swing their lower ends outwards.
        p.Outlined(Rotate(Ellipse{{side * 0.7f, -0.58f}, {0.1f, 0.17f}}, {side * 0.7f, -0.58f}, side * 25.0f),
                   look.limbs, kInk, kOutline);
        p.Outlined(Ellipse{{side * 0.3f, -1.12f}, {0.21f, 0.11f}}, look.limbs, kInk, kOutline);
    }
    // Outlined takes one flat fill, so the gradient body lays down its ink rim separately.
    p.Fill(Grow(kBody, kOutline), kInk);
    p.FillVertical(kBody, Lighter(look.body, 0.12f), look.body);
    p.Fill(Intersect(kBody, Ellipse{{0.0f, -0.7f}, {0.46f, 0.4f}}), look.belly);
    p.Fill(Rotate(Ellipse{{-0.36f, 0.1f}, {0.13f, 0.07f}}, {-0.36f, 0.1f}, 35.0f), WithAlpha(kWhite, 0.6f));
    // Cheeks.
    p.Fill(Symmetric(Ellipse{{0.47f, kFace.y - 0.21f}, {0.11f, 0.065f}}), WithAlpha(kPink, 0.8f));
}

}  // namespace

void DrawPlayerAlive(Painter& p) {
    DrawBody(p, {kSun, kSunLight, kOrange}, 0.0f);
    // Symmetric mirrors about x = 0, not about the face, so the eyes match only while kFace.x is
    // 0.
    const Vec2 eye{kFace.x + kEye.x, kFace.y + kEye.y};
    p.Outlined(Symmetric(Ellipse{eye, kEyeRadii}), kWhite, kInk, 0.03f);
    // Mirroring turns the -0.02 into a shift towards the nose in both eyes.
    p.Fill(Symmetric(Circle{{eye.x - 0.02f, eye.y - 0.02f}, 0.095f}), kInk);
    p.Fill(Symmetric(Circle{{eye.x + 0.02f, eye.y + 0.03f}, 0.035f}), kWhite);
    // A small smile.
    const Vec2 mouth{kFace.x, kFace.y - 0.14f};
    // The box spans 0.01 to 0.19 below the ring's centre, so only the ring's lower arc remains.
    p.Fill(Intersect(Stroke(Circle{mouth, 0.11f}, 0.04f), RoundBox{{mouth.x, mouth.y - 0.1f}, {0.2f, 0.09f}, 0.0f}),
           kInk);
}

void DrawPlayerDead(Painter& p) {
    const Color pale = Rgb(0.76f, 0.74f, 0.87f);
    DrawBody(p, {pale, Lighter(pale, 0.4f), Darker(pale, 0.15f)}, 1.0f);
    // Crossed-out eyes and an open mouth with the tongue out.
    const Vec2 eye{kFace.x + kEye.x, kFace.y + kEye.y};
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 c{side * eye.x, eye.y};
        p.Fill(Capsule{{c.x - 0.1f, c.y - 0.1f}, {c.x + 0.1f, c.y + 0.1f}, 0.035f}, kInk);
        p.Fill(Capsule{{c.x - 0.1f, c.y + 0.1f}, {c.x + 0.1f, c.y - 0.1f}, 0.035f}, kInk);
    }
    const Vec2 mouth{kFace.x, kFace.y - 0.2f};
    p.Fill(Ellipse{mouth, {0.1f, 0.07f}}, kInk);
    p.Outlined(Ellipse{{mouth.x + 0.04f, mouth.y - 0.07f}, {0.055f, 0.06f}}, kPink, kInk, 0.02f);
}

}  // namespace content::art
