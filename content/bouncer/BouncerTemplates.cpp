/*
 * Builds two ready-made objects, a cloud to stand on and a short burst of puff particles, and
 * registers each builder under a name and a path. Registration hands over the builders' addresses,
 * and a builder makes its object in whatever scene it is given.
 */
#include "content/bouncer/BouncerTemplates.h"

#include "content/art/SpriteCatalog.h"
#include "content/bouncer/BouncerSprites.h"
#include "content/bouncer/LevelKit.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "game/bouncer/LevelPieces.h"

namespace content {
namespace {

engine::GameObject& BuildSpawnedCloud(engine::Scene& assets) {
    // The position is the cloud's centre, half the 0.8 collider height below the top edge: a top
    // at 3.0 gives a centre at 2.6. Size, tag and layer match level::Cloud, so change both
    // together.
    auto& cloud = assets.Create({.name = "SpawnedCloud",
                                 .tag = "Cloud",
                                 .layer = level::kGroundLayer,
                                 .localPosition = {kSpawnedCloudTopX, kSpawnedCloudTopY - 0.4f, 0.0f}});
    cloud.AddComponent<engine::SpriteRenderer>().sprite = art::GetSprite(bouncer_sprites::kCloud);
    cloud.AddComponent<engine::BoxCollider2D>().size = {3.7f, 0.8f};
    return cloud;
}

engine::GameObject& BuildCloudPuff(engine::Scene& assets) {
    auto& puff = assets.Create({.name = "CloudPuff"});
    auto& ps = puff.AddComponent<engine::ParticleSystem>();
    ps.sprite = art::GetSprite(bouncer_sprites::kPuff);
    ps.rateOverTime = 40.0f;
    // At 40 a second the cap is reached after 0.4 s, before the first particles die at 0.5 s.
    ps.maxParticles = 16;
    ps.startLifetime = 0.5f;
    ps.startSpeed = 2.0f;
    ps.directionDegrees = 90.0f;
    ps.spreadDegrees = 200.0f;
    ps.emitRadius = 0.3f;
    ps.gravity = {0.0f, -1.5f};
    ps.startSize = 0.55f;
    ps.endSize = 0.15f;
    // Between the hero's order 10 and the sparkles' 12.
    ps.sortingOrder = 11;
    puff.AddComponent<game::DestroyCloud>();  // a puff never outlives its burst
    return puff;
}

}  // namespace

void RegisterBouncerTemplates() {
    engine::Templates::Register("Cloud", "Prefabs/Cloud", &BuildSpawnedCloud);
    engine::Templates::Register("CloudParticle", "Prefabs/CloudParticle", &BuildCloudPuff);
}

}  // namespace content
