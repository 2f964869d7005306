/*
 * Assembles the pieces of a level: each builder creates its objects in the scene, places them and
 * attaches sprite, collider and game components with their tuning. Callers mostly give a foot or
 * top-edge point, which the builder turns into the centre that the object is placed by. Layers
 * decide what counts as ground, since the hero's ground mask matches kGroundLayer alone. The hero
 * has to exist before the camera that follows it, and scenery layers before the backdrops and the
 * parallax that use them.
 */
#include "content/bouncer/LevelKit.h"

#include "content/art/SpriteCatalog.h"
#include "content/bouncer/BouncerAnimations.h"
#include "content/bouncer/BouncerSprites.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/bouncer/CameraController.h"
#include "game/bouncer/FallRestart.h"
#include "game/bouncer/FurFly.h"
#include "game/bouncer/HitVelDetection.h"
#include "game/bouncer/LevelPieces.h"
#include "game/bouncer/Parallax.h"
#include "game/bouncer/Parallaxing.h"
#include "game/bouncer/PlayerController.h"

namespace content::level {
namespace {

namespace bs = bouncer_sprites;
using art::GetSprite;
using engine::Vec2;
using engine::Vec3;

// Drawing orders.
constexpr int kGroundOrder = 0;
// Gates and green mushrooms go one below this and the lamp's glow two below, which still keeps
// them above scenery at its default order of -20.
constexpr int kPropOrder = 2;
constexpr int kHeroOrder = 10;
constexpr int kEffectOrder = 12;
constexpr int kNearOrder = 20;  // the near row, in front of everything

// The hero's body: a circle around the sprite's middle, its bottom at the sprite's feet.
constexpr float kHeroRadius = 0.6f;
// Slightly more than the radius, so the circle starts just clear of the ground: feet at 0 put the
// centre at 0.62 and the circle's bottom at 0.02.
constexpr float kHeroCentreAboveFeet = 0.62f;

engine::SpriteRenderer& Look(engine::GameObject& go, const char* sprite, int order) {
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.sprite = GetSprite(sprite);
    r.sortingOrder = order;
    return r;
}

// Size is the full width and height, and the offset is measured from the object's centre. A
// trigger reports overlaps without blocking movement.
engine::BoxCollider2D& Box(engine::GameObject& go, Vec2 size, Vec2 offset = {}, bool trigger = false) {
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.offset = offset;
    box.isTrigger = trigger;
    return box;
}

// The cap of 40 leaves room for both uses: 18 a second living 1.2 s makes about 22 sparks at once,
// and 14 a second about 17.
engine::ParticleSystem& Sparkles(engine::GameObject& go, engine::Color colour, float rate) {
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.sprite = GetSprite(bs::kSpark);
    ps.rateOverTime = rate;
    ps.maxParticles = 40;
    ps.startLifetime = 1.2f;
    ps.startSpeed = 1.2f;
    ps.directionDegrees = 90.0f;
    ps.spreadDegrees = 120.0f;
    ps.emitRadius = 0.4f;
    ps.gravity = {0.0f, -0.6f};
    ps.startSize = 0.35f;
    ps.endSize = 0.05f;
    ps.startColor = colour;
    // Keeps the hue and drops only the alpha, so sparks fade out without shifting towards another
    // colour.
    ps.endColor = {colour.r, colour.g, colour.b, 0.0f};
    ps.sortingOrder = kEffectOrder;
    return ps;
}

}  // namespace

void Camera(engine::Scene& scene, engine::Color background, engine::Transform& hero) {
    // Starts the view on the hero, so the hero must already stand at its place. Only x and y are
    // taken from it; z keeps the camera away from the plane the pieces stand on.
    const Vec3 at = hero.GetPosition();
    auto& object = scene.Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = {at.x, at.y, -80.0f}});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.backgroundColor = background;
    camera.orthographicSize = 12.0f;  // until the controller sizes it from the screen
    object.AddComponent<game::CameraController>().Player = &hero;
}

// Builds the character with two children, the ground probe and the green sparkles, and then points
// the controller at them. Its layer differs from the ground's, so the ground mask cannot match the
// hero's own circle.
engine::GameObject& Hero(engine::Scene& scene, Vec2 feet, float killHeight) {
    auto& hero = scene.Create({.name = "Player",
                               .tag = "Player",
                               .layer = kHeroLayer,
                               .localPosition = {feet.x, feet.y + kHeroCentreAboveFeet, 0.0f}});
    Look(hero, bs::kHeroIdle, kHeroOrder);
    auto& body = hero.AddComponent<engine::Rigidbody2D>();
    body.gravityScale = kHeroGravityScale;
    // Without this the circle would roll, turning the sprite and swinging the ground probe away
    // from under the feet.
    body.freezeRotation = true;
    body.SetMass(kHeroMass);
    auto& shape = hero.AddComponent<engine::CircleCollider2D>();
    shape.radius = kHeroRadius;
    shape.friction = 0.0f;  // it slides down walls instead of sticking to them
    hero.AddComponent<engine::Animator>().controller = &animations::Hero();
    // A child at the circle's lowest point, so it travels with the body.
    auto& feetObject = scene.Create({.name = "GroundCheck", .parent = &hero.transform(), .localPosition = {0.0f, -kHeroRadius, 0.0f}});
    auto& green = scene.Create({.name = "GreenParticle", .parent = &hero.transform()});
    Sparkles(green, {0.55f, 1.0f, 0.45f, 1.0f}, 18.0f);
    auto& controller = hero.AddComponent<game::PlayerController>();
    controller.groundCheck = &feetObject.transform();
    // A bit mask, not a layer number: layer 8 becomes 256. Pieces built on another layer are not
    // matched by it.
    controller.whatIsGround = 1 << kGroundLayer;
    // Sparkles has to run first, as it adds the particle system that is looked up here.
    controller.GreenParticle = green.GetComponent<engine::ParticleSystem>();
    hero.AddComponent<game::FallRestart>().killHeight = killHeight;
    return hero;
}

void Cloud(engine::Scene& scene, Vec2 top) {
    auto& cloud = scene.Create({.name = "Cloud", .tag = "Cloud", .layer = kGroundLayer, .localPosition = {top.x, top.y - 0.4f, 0.0f}});
    Look(cloud, bs::kCloud, kGroundOrder);
    Box(cloud, {3.7f, 0.8f});
}

void BounceCloud(engine::Scene& scene, Vec2 top) {
    // Lowered by half the 0.7 collider height, so the collider's top edge lies at `top`.
    auto& cloud = scene.Create(
        {.name = "CloudBounce", .tag = "CloudBounce", .layer = kGroundLayer, .localPosition = {top.x, top.y - 0.35f, 0.0f}});
    Look(cloud, bs::kCloudBounce, kGroundOrder);
    Box(cloud, {2.7f, 0.7f});
}

// Blocks are 4 wide and placed by their centres, hence the first step of 2. With left.x = 10 and
// count = 3 the centres are 12, 16 and 20, and the row covers 10 to 22 without gaps. A count of
// zero or less builds nothing.
void GroundRow(engine::Scene& scene, const char* sprite, Vec2 left, int count) {
    for (int i = 0; i < count; ++i) {
        auto& block = scene.Create({.name = "Ground",
                                    .layer = kGroundLayer,
                                    .localPosition = {left.x + 2.0f + 4.0f * static_cast<float>(i), left.y - 0.5f, 0.0f}});
        Look(block, sprite, kGroundOrder);
        Box(block, {4.0f, 1.0f});
    }
}

namespace {
// Shared start of the three mushrooms: the tag doubles as the name, and the centre goes 1 above
// the foot. Each caller adds its own collider and picks the layer.
engine::GameObject& Mushroom(engine::Scene& scene, const char* tag, const char* sprite, Vec2 foot, int layer) {
    auto& m = scene.Create({.name = tag, .tag = tag, .layer = layer, .localPosition = {foot.x, foot.y + 1.0f, 0.0f}});
    Look(m, sprite, kPropOrder);
    return m;
}
}  // namespace

void RedMushroom(engine::Scene& scene, Vec2 foot) {
    // The raised box covers only the upper part, from 0.95 to 1.95 above the foot; there is no
    // collider lower down.
    Box(Mushroom(scene, "Mushroom", bs::kMushroomRed, foot, kGroundLayer), {1.8f, 1.0f}, {0.0f, 0.45f});
}

void BlueMushroom(engine::Scene& scene, Vec2 foot) {
    Box(Mushroom(scene, "MushroomBlue", bs::kMushroomBlue, foot, kGroundLayer), {1.8f, 1.0f}, {0.0f, 0.45f});
}

// Layer 0 and a trigger box keep this one out of the hero's ground mask and let bodies pass
// through it.
void GreenMushroom(engine::Scene& scene, Vec2 foot) {
    auto& m = Mushroom(scene, "MushroomGreen", bs::kMushroomGreen, foot, 0);
    Box(m, {1.6f, 1.8f}, {}, true);
    // Replaces the order Look has just set, so it draws behind the other props.
    m.GetComponent<engine::SpriteRenderer>()->sortingOrder = kPropOrder - 1;
}

void Crystal(engine::Scene& scene, Vec2 foot) {
    // Solid and on the ground layer, so it also counts as ground for the hero.
    auto& c = scene.Create({.name = "Crystal", .layer = kGroundLayer, .localPosition = {foot.x, foot.y + 0.8f, 0.0f}});
    Look(c, bs::kCrystal, kPropOrder);
    Box(c, {1.0f, 1.5f});
    c.AddComponent<game::HitVelDetection>();
}

void Seed(engine::Scene& scene, Vec2 foot) {
    auto& s = scene.Create({.name = "Seed", .localPosition = {foot.x, foot.y + 0.6f, 0.0f}});
    Look(s, bs::kSeedIdle, kPropOrder);
    // A trigger as tall as twice the centre's height, so it reaches exactly down to the foot and
    // blocks nobody.
    Box(s, {0.8f, 1.2f}, {}, true);
    s.AddComponent<engine::Animator>().controller = &animations::Seed();
    s.AddComponent<game::Seed_collider>();
}

// The exits differ only in the component that handles the level change, so that type is the
// template argument. It must be constructible without arguments.
template <class Change>
void Gate(engine::Scene& scene, Vec2 foot) {
    auto& gate = scene.Create({.name = "Exit", .localPosition = {foot.x, foot.y + 1.5f, 0.0f}});
    Look(gate, bs::kGate, kPropOrder - 1);
    // Spans 0.2 to 2.8 above the foot and is a trigger, so the hero can walk into the gate.
    Box(gate, {1.4f, 2.6f}, {}, true);
    gate.AddComponent<Change>();
}

void SkyToForestGate(engine::Scene& scene, Vec2 foot) { Gate<game::LvlChange_Sky_Forest>(scene, foot); }
void DuskToSkyGate(engine::Scene& scene, Vec2 foot) { Gate<game::LvlChange_DusktoSky>(scene, foot); }

void LampAndFurFly(engine::Scene& scene, Vec2 foot, Vec2 flyAt) {
    auto& lamp = scene.Create({.name = "Lamp", .localPosition = {foot.x, foot.y + 2.0f, 0.0f}});
    Look(lamp, bs::kLamp, kPropOrder);
    auto& head = scene.Create({.name = "LampLight", .parent = &lamp.transform(), .localPosition = {0.0f, 1.45f, 0.0f}});
    auto& light = head.AddComponent<engine::Light2D>();
    light.glow = GetSprite(bs::kGlow);
    light.color = {1.0f, 0.92f, 0.6f, 0.9f};
    light.radius = 4.5f;
    light.sortingOrder = kPropOrder - 2;
    auto& particles = Sparkles(head, {1.0f, 0.95f, 0.65f, 1.0f}, 14.0f);
    // The trigger waits round the lantern for the fly.
    auto& trigger = scene.Create({.name = "LightTrigger", .parent = &lamp.transform(), .localPosition = {0.0f, 1.45f, 0.0f}});
    // The trigger has its own object beside the light, so switching the light's object on or off
    // leaves the collider and the toggle alone.
    Box(trigger, {1.6f, 1.6f}, {}, true);
    auto& toggle = trigger.AddComponent<game::ToggleLight>();
    toggle.theLight = &head;
    toggle.Lightparticles = &particles;

    auto& fly = scene.Create({.name = "FurFly", .tag = "FurFly", .localPosition = {flyAt.x, flyAt.y, 0.0f}});
    Look(fly, bs::kFurFlyA, kEffectOrder);
    auto& flyCollider = fly.AddComponent<engine::CircleCollider2D>();
    flyCollider.radius = 0.3f;
    // The fly overlaps things without pushing them or being stopped.
    flyCollider.isTrigger = true;
    fly.AddComponent<engine::Animator>().controller = &animations::FurFly();
    // The light's transform, not the lamp's, so the roost is at the lantern instead of the middle
    // of the post.
    fly.AddComponent<game::FurFly>().roost = &head.transform();
}

void Backdrop(engine::Scene& scene, const char* sprite, Vec2 at, float scale, engine::Color tint, int order,
              engine::Transform* layer) {
    auto& b = scene.Create(
        {.name = "Scenery", .parent = layer, .localPosition = {at.x, at.y, 0.0f}, .localScale = {scale, scale, 1.0f}});
    Look(b, sprite, order).color = tint;
}

// Only the depth is set. Backdrops on the layer have local z 0, so they share its depth and move
// with it.
engine::Transform& SceneryLayer(engine::Scene& scene, const char* name, float z) {
    return scene.Create({.name = name, .localPosition = {0.0f, 0.0f, z}}).transform();
}

// The layers keep the order in which they are passed. The pointers refer to objects in the scene,
// which must outlive their use by the parallax.
void ParallaxOver(engine::Scene& scene, std::vector<engine::Transform*> layers, float smoothing) {
    auto& parallax = scene.Create({.name = "Parallax"}).AddComponent<game::Parallax>();
    for (engine::Transform* layer : layers) parallax.backgrounds.emplace_back(layer);
    parallax.smoothing = smoothing;
}

// Tiles are placed at left + width * i: left = -20, width = 10 and count = 4 give -20, -10, 0 and
// 10. `width` should match the sprite's drawn width, or the tiles overlap or leave gaps.
void TileRow(engine::Scene& scene, const char* sprite, float left, float y, float width, int count,
             engine::Color tint, float smoothing) {
    // The row stands at the origin, so the tiles' local positions are also their world positions
    // at the start.
    auto& row = scene.Create({.name = "NearRow"});
    for (int i = 0; i < count; ++i) {
        auto& tile = scene.Create({.name = "Tile",
                                   .parent = &row.transform(),
                                   .localPosition = {left + width * static_cast<float>(i), y, 0.0f}});
        Look(tile, sprite, kNearOrder).color = tint;
    }
    auto& looping = row.AddComponent<game::Parallaxing>();
    looping.isLooping = true;
    looping.smoothing = smoothing;
}

}  // namespace content::level
