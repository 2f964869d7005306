#pragma once
#include "engine/math/Color.h"
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

// Builders for the pieces the cloud-bouncer's levels are made of. Positions are world units;
// a piece's position is its centre unless said otherwise. Each only assembles objects.
namespace content::level {

inline constexpr int kGroundLayer = 8;  // what the character stands on
inline constexpr int kHeroLayer = 9;
inline constexpr float kHeroMass = 1.0f;
inline constexpr float kHeroGravityScale = 1.6f;

// The level's frame: the main camera with its colour (following `hero`).
void Camera(engine::Scene& scene, engine::Color background, engine::Transform& hero);
// The character, standing with its feet at `feet`; restarts the level below `killHeight`.
engine::GameObject& Hero(engine::Scene& scene, engine::Vec2 feet, float killHeight);

// Ground pieces, by the middle of their top edge.
void Cloud(engine::Scene& scene, engine::Vec2 top);        // tag "Cloud"
void BounceCloud(engine::Scene& scene, engine::Vec2 top);  // tag "CloudBounce"
// A row of `count` ground blocks from `left` (the left end of the top edge) to the right.
void GroundRow(engine::Scene& scene, const char* sprite, engine::Vec2 left, int count);
void RedMushroom(engine::Scene& scene, engine::Vec2 foot);   // tag "Mushroom"
void BlueMushroom(engine::Scene& scene, engine::Vec2 foot);  // tag "MushroomBlue"
// A glowing mushroom the character walks through; tag "MushroomGreen".
void GreenMushroom(engine::Scene& scene, engine::Vec2 foot);
// A crystal standing at `foot` that breaks when struck hard.
void Crystal(engine::Scene& scene, engine::Vec2 foot);
void Seed(engine::Scene& scene, engine::Vec2 foot);

// The exits, standing at `foot`.
void SkyToForestGate(engine::Scene& scene, engine::Vec2 foot);
void DuskToSkyGate(engine::Scene& scene, engine::Vec2 foot);
// The forest's lamp at `foot` and the fur fly hovering at `fly`, which the lamp waits for.
void LampAndFurFly(engine::Scene& scene, engine::Vec2 foot, engine::Vec2 fly);

// Scenery without colliders, behind the level; on `layer` when given (`at` is then relative
// to the layer).
void Backdrop(engine::Scene& scene, const char* sprite, engine::Vec2 at, float scale = 1.0f,
              engine::Color tint = {1.0f, 1.0f, 1.0f, 1.0f}, int order = -20, engine::Transform* layer = nullptr);
// An empty layer for scenery at depth `z`, which the level's Parallax moves: 0 < z < 1 is
// pulled along with the camera (far away), z < 0 pushed against it (near).
engine::Transform& SceneryLayer(engine::Scene& scene, const char* name, float z);
// The Parallax that moves the layers, easing at `smoothing` per second.
void ParallaxOver(engine::Scene& scene, std::vector<engine::Transform*> layers, float smoothing);
// An endless row of `count` tiles `width` apart from `left`, at height `y` (the view's bottom
// edge at the level's start), in front of the level; Parallaxing keeps it going.
void TileRow(engine::Scene& scene, const char* sprite, float left, float y, float width, int count,
             engine::Color tint, float smoothing);

}  // namespace content::level
