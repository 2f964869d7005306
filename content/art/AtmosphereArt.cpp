// The backdrop behind the staircase: the full-view wash, the drifting clouds, the player's shadow.
#include "content/art/ArtColors.h"
#include "content/art/Drawings.h"
#include "content/art/ShapeKit.h"

namespace content::art {

using namespace colors;

// Painted in the camera's colour, so white here shows exactly that colour: the top stays the
// palette's colour and the bottom darkens a little, with a faint glow behind the player's height.
void DrawBackdrop(Painter& p) {
    const RoundBox whole{{0.0f, 0.0f}, {2.7f, 4.8f}, 0.0f};
    p.FillVertical(whole, kWhite, Color{0.8f, 0.8f, 0.82f, 1.0f});
    p.Soft(Ellipse{{0.0f, 0.6f}, {2.2f, 2.6f}}, WithAlpha(kWhite, 0.35f), 1.6f);
}

// A soft cloud, its edges blurred; the renderer's tint makes it faint, so it reads as depth and
// never as something to land on. Small at scale 1: the sprite's scale is its depth, and the
// placement ahead of the player leaves a gap of scale x width, so a small cloud drifts into view
// after a jump or two instead of being recycled before it gets there.
void DrawBackgroundCloud(Painter& p) {
    const auto body = Union(Ellipse{{-0.28f, -0.06f}, {0.25f, 0.15f}}, Ellipse{{0.02f, 0.03f}, {0.28f, 0.21f}},
                            Ellipse{{0.31f, -0.05f}, {0.21f, 0.14f}}, RoundBox{{0.0f, -0.11f}, {0.5f, 0.09f}, 0.09f});
    p.Soft(body, kWhite, 0.06f);
    p.Soft(Ellipse{{-0.02f, -0.15f}, {0.4f, 0.06f}}, Color{0.86f, 0.88f, 0.94f, 0.6f}, 0.06f);  // a shaded belly
}

// The player's contact shadow: a flat blurred oval, made faint by the renderer's tint.
void DrawPlayerShadow(Painter& p) { p.Soft(Ellipse{{0.0f, 0.0f}, {0.62f, 0.13f}}, Color{0.08f, 0.05f, 0.12f, 1.0f}, 0.08f); }

}  // namespace content::art
