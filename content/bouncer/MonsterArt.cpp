// The showcase's ten monsters, each drawn in two poses (resting and mid-bounce), and the
// options screen's muted-sound icon.
#include "content/bouncer/MonsterArt.h"

#include "content/art/ArtColors.h"
#include "content/art/ShapeKit.h"
#include "content/bouncer/BouncerSprites.h"

#include <utility>

namespace content::art {
namespace {

using namespace colors;

// Round, Tall and Wide are all ellipses that differ only in HalfSize. A new value needs a size
// there and, unless it is an ellipse too, a case in DrawMonster.
enum class Body { Round, Tall, Wide, Box, Drop };
enum class Crown { None, Horns, Ears, Antennae, Spikes, Leaf };

// What sets one monster apart from the others.
struct Look {
    Color fur;
    Body body;
    int eyes;  // 1 to 3
    Crown crown;
    bool teeth;
    bool spots;
};

// Indexed from 0, while the sprite names count from 1: kLooks[0] is monster_1. The order therefore
// decides which sprite gets which look. A row too many fails to compile, but a missing one is
// filled with zeros and gives a monster without eyes.
constexpr Look kLooks[bouncer_sprites::kMonsterCount] = {
    {Rgb(0.98f, 0.55f, 0.35f), Body::Round, 2, Crown::Horns, false, false},    // 1 tangerine imp
    {Rgb(0.40f, 0.80f, 0.55f), Body::Tall, 1, Crown::Antennae, false, true},   // 2 green cyclops
    {Rgb(0.45f, 0.60f, 0.98f), Body::Wide, 3, Crown::None, true, false},       // 3 blue grump
    {Rgb(0.95f, 0.45f, 0.70f), Body::Drop, 2, Crown::Ears, false, false},      // 4 pink bunny-blob
    {Rgb(0.98f, 0.84f, 0.30f), Body::Box, 2, Crown::Spikes, true, false},      // 5 yellow block
    {Rgb(0.62f, 0.45f, 0.90f), Body::Round, 1, Crown::Leaf, false, true},      // 6 violet sprout
    {Rgb(0.30f, 0.78f, 0.85f), Body::Tall, 2, Crown::Horns, true, true},       // 7 teal beast
    {Rgb(0.90f, 0.35f, 0.35f), Body::Wide, 2, Crown::Antennae, false, false},  // 8 red bug
    {Rgb(0.70f, 0.72f, 0.80f), Body::Drop, 3, Crown::Spikes, false, true},     // 9 grey ghostling
    {Rgb(0.55f, 0.85f, 0.35f), Body::Box, 1, Crown::Ears, true, false},        // 10 lime cube
};

constexpr float kLine = 0.06f;

// Half the width and height of the resting body. Round leaves the switch and takes the final
// return.
Vec2 HalfSize(Body body) {
    switch (body) {
        case Body::Tall: return {0.62f, 1.0f};
        case Body::Wide: return {1.05f, 0.7f};
        case Body::Box: return {0.85f, 0.82f};
        case Body::Drop: return {0.8f, 0.9f};
        case Body::Round: break;
    }
    return {0.88f, 0.88f};
}

template <class S>
void Part(Painter& p, const S& shape, Color fill) {
    p.Outlined(shape, fill, kInk, kLine);
}

// The sprite is 2.8 x 3.2 with the feet near the bottom edge. `bounce` squashes the body and
// lifts it: the second pose of each monster's animation.
void DrawMonster(Painter& p, const Look& look, bool bounce) {
    Vec2 half = HalfSize(look.body);
    // Wider and lower: a round body goes from 0.88 x 0.88 to about 0.95 x 0.79.
    if (bounce) half = {half.x * 1.08f, half.y * 0.9f};
    const float lift = bounce ? 0.08f : 0.0f;
    // Built up from the feet, so the body's bottom is at -0.93 plus the lift whatever its height.
    // A resting round body has its centre at -0.05 and its top at 0.83; a tall one reaches 1.07.
    const Vec2 c{0.0f, -1.05f + half.y + 0.12f + lift};
    const Color shade = Darker(look.fur, 0.35f);
    const Color light = Lighter(look.fur, 0.45f);
    // The ground shadow ignores the lift, which makes the second pose look raised off the floor.
    p.Soft(Ellipse{{0.0f, -1.15f}, {half.x * 0.8f, 0.07f}}, WithAlpha(kInk, 0.3f), 0.05f);

    // The crown, behind the body.
    const float top = c.y + half.y;
    // Crown parts begin a little below the body's top, and the body drawn later hides their bases.
    switch (look.crown) {
        case Crown::Horns:
            // In these loops s mirrors a part: -1 is the left side, 1 the right.
            for (float s : {-1.0f, 1.0f})
                Part(p, Polygon{{{s * 0.22f, top - 0.15f}, {s * 0.58f, top + 0.42f}, {s * 0.5f, top - 0.2f}}}, kCream);
            break;
        case Crown::Ears:
            for (float s : {-1.0f, 1.0f}) {
                Part(p, Rotate(Ellipse{{s * 0.34f, top + 0.2f}, {0.15f, 0.4f}}, {s * 0.34f, top}, -s * 12.0f), look.fur);
                // Same pivot and angle as the outer ear, so the pink stays centred inside it.
                p.Fill(Rotate(Ellipse{{s * 0.34f, top + 0.2f}, {0.07f, 0.28f}}, {s * 0.34f, top}, -s * 12.0f), kPink);
            }
            break;
        case Crown::Antennae:
            for (float s : {-1.0f, 1.0f}) {
                p.Fill(Capsule{{s * 0.18f, top - 0.1f}, {s * 0.42f, top + 0.38f}, 0.035f}, kInk);
                Part(p, Circle{{s * 0.42f, top + 0.42f}, 0.1f}, light);
            }
            break;
        case Crown::Spikes:
            // Spikes are 0.26 wide and 0.3 apart, leaving small gaps between them.
            for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
                Part(p, Polygon{{{x - 0.13f, top - 0.1f}, {x, top + 0.25f}, {x + 0.13f, top - 0.1f}}}, shade);
            break;
        case Crown::Leaf:
            p.Fill(Capsule{{0.0f, top - 0.1f}, {0.05f, top + 0.3f}, 0.035f}, Rgb(0.3f, 0.6f, 0.3f));
            Part(p, Rotate(Ellipse{{0.25f, top + 0.34f}, {0.24f, 0.1f}}, {0.05f, top + 0.3f}, 25.0f), kGreen);
            break;
        case Crown::None: break;
    }

    // Feet, then the body.
    for (float s : {-1.0f, 1.0f}) Part(p, Ellipse{{s * half.x * 0.45f, -1.0f + lift}, {0.22f, 0.11f}}, shade);
    switch (look.body) {
        case Body::Box: Part(p, RoundBox{c, half, 0.22f}, look.fur); break;
        case Body::Drop:
            // The union gets one outline, with no line where the shapes meet. The ellipse is
            // lowered and flattened so its bottom still lies at c.y - half.y, while the triangle's
            // tip reaches c.y + half.y.
            Part(p, Union(Ellipse{{c.x, c.y - 0.15f * half.y}, {half.x, half.y * 0.85f}},
                          Polygon{{{-half.x * 0.55f, c.y + 0.2f}, {0.0f, c.y + half.y}, {half.x * 0.55f, c.y + 0.2f}}}),
                 look.fur);
            break;
        default: Part(p, Ellipse{c, half}, look.fur); break;
    }
    p.Fill(Ellipse{{c.x, c.y - 0.35f * half.y}, {half.x * 0.6f, half.y * 0.42f}}, WithAlpha(light, 0.8f));
    // Spot positions are fractions of the half size, so they follow each body's shape and its
    // squash; their radius stays fixed.
    if (look.spots)
        for (const Vec2 s : {Vec2{-0.5f, 0.3f}, Vec2{0.55f, 0.1f}, Vec2{-0.35f, -0.35f}})
            p.Fill(Circle{{c.x + s.x * half.x, c.y + s.y * half.y}, 0.09f}, WithAlpha(shade, 0.7f));
    p.Fill(Rotate(Ellipse{{c.x - half.x * 0.5f, c.y + half.y * 0.5f}, {0.13f, 0.06f}}, {c.x - half.x * 0.5f, c.y + half.y * 0.5f}, 35.0f),
           WithAlpha(kWhite, 0.7f));

    // Eyes: bigger when fewer; they close to a line mid-bounce (a blink).
    const float eyeY = c.y + half.y * 0.28f;
    // Radius and spacing go together so neighbouring eyes never touch: two eyes are 0.4 apart with
    // radius 0.17, three are 0.34 apart with radius 0.13.
    const float r = look.eyes == 1 ? 0.26f : (look.eyes == 2 ? 0.17f : 0.13f);
    const float step = look.eyes == 3 ? 0.34f : 0.4f;
    for (int i = 0; i < look.eyes; ++i) {
        // Centres the row on x = 0: three eyes land at -0.34, 0 and 0.34, two at -0.2 and 0.2, and
        // one at 0.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(look.eyes - 1)) * step;
        // The middle of three eyes sits higher, forming an arch.
        const float y = look.eyes == 3 && i == 1 ? eyeY + 0.12f : eyeY;
        if (bounce) {
            p.Fill(Capsule{{x - r * 0.8f, y}, {x + r * 0.8f, y}, 0.035f}, kInk);
            continue;
        }
        p.Outlined(Circle{{x, y}, r}, kWhite, kInk, 0.04f);
        p.Fill(Circle{{x + r * 0.15f, y - r * 0.1f}, r * 0.5f}, kInk);
        p.Fill(Circle{{x + r * 0.3f, y + r * 0.2f}, r * 0.18f}, kWhite);
    }

    // The mouth, open wider mid-bounce.
    const Vec2 m{c.x, c.y - half.y * 0.22f};
    const float open = bounce ? 0.14f : 0.09f;
    p.Outlined(Ellipse{m, {0.26f, open}}, Rgb(0.45f, 0.12f, 0.2f), kInk, 0.04f);
    // The teeth hang from the upper part of the mouth and scale with `open`: at rest they run from
    // 0.063 above its centre to 0.009 below, and they lengthen as it opens.
    if (look.teeth)
        for (float s : {-1.0f, 1.0f}) p.Fill(Polygon{{{m.x + s * 0.18f, m.y + open * 0.7f}, {m.x + s * 0.08f, m.y + open * 0.7f}, {m.x + s * 0.13f, m.y - open * 0.1f}}}, kWhite);
}

// The catalog entry takes the address of a function whose only parameter is the painter, so the
// monster and the pose are fixed as template arguments. N counts from 0 here.
template <int N, bool Bounce>
void DrawMonsterPose(Painter& p) {
    DrawMonster(p, kLooks[N], Bounce);
}

void DrawSoundOff(Painter& p) {
    const Polygon speaker{{{-0.36f, -0.12f}, {-0.18f, -0.12f}, {0.04f, -0.32f}, {0.04f, 0.32f}, {-0.18f, 0.12f}, {-0.36f, 0.12f}}};
    const auto cross = Union(Capsule{{0.14f, -0.16f}, {0.4f, 0.16f}, 0.05f}, Capsule{{0.14f, 0.16f}, {0.4f, -0.16f}, 0.05f});
    // Speaker and cross are joined first, so they cast a single shadow.
    p.Shadow(Union(speaker, cross), {0.0f, -0.03f}, 0.03f, 0.3f);
    p.Fill(Union(speaker, cross), kWhite);
}

// Expands to one entry per monster and pose: first the resting poses of all the monsters, then all
// the bouncing ones. N + 1 is needed because MonsterSprite counts from 1.
template <int... N>
void AppendPoses(std::vector<SpriteArt>& all, std::integer_sequence<int, N...>) {
    // Must suit the coordinates DrawMonster uses, which are fixed numbers and do not scale with
    // this size.
    constexpr Vec2 size{2.8f, 3.2f};
    (all.push_back({bouncer_sprites::MonsterSprite(N + 1, 0), size, &DrawMonsterPose<N, false>}), ...);
    (all.push_back({bouncer_sprites::MonsterSprite(N + 1, 1), size, &DrawMonsterPose<N, true>}), ...);
}

}  // namespace

// Adds 21 entries, two for each of the ten monsters and one icon, after whatever the list already
// holds. The sequence follows kMonsterCount, so raising that count also calls for new rows in
// kLooks and in the sprite names.
void AppendMonsterArt(std::vector<SpriteArt>& all) {
    AppendPoses(all, std::make_integer_sequence<int, bouncer_sprites::kMonsterCount>{});
    all.push_back({bouncer_sprites::kSoundOff, {1.0f, 1.0f}, &DrawSoundOff});
}

}  // namespace content::art
