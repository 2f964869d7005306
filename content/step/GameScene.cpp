#include "content/step/GameScene.h"

#include <iterator>

#include "content/GamePalette.h"
#include "content/art/CharacterGeometry.h"
#include "content/art/SpriteCatalog.h"
#include "content/art/SpriteNames.h"
#include "content/step/CanvasBuilder.h"
#include "content/step/GameLayout.h"
#include "content/step/GameTemplates.h"
#include "content/sound/GameClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/step/background/ColorManager.h"
#include "game/step/background/ResizeBackgroundSize.h"
#include "game/step/background/RotateShadow.h"
#include "game/step/background/UpdateSpriteColor.h"
#include "game/step/core/ContinuousMove.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/InputTouch.h"
#include "game/step/core/Layers.h"
#include "game/step/core/SoundManager.h"
#include "game/step/monetisation/GameOverInterstitial.h"
#include "game/step/player/MainCameraManager.h"
#include "game/step/player/PlayerManager.h"

namespace content {
namespace {

using art::GetSprite;

engine::Camera& BuildCamera(engine::Scene& scene) {
    auto& object = scene.Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = layout::kCameraStart});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = layout::kOrthographicSize;
    camera.referenceAspect = layout::kReferenceAspect;
    camera.backgroundColor = kBackgroundPalette[0];
    object.AddComponent<game::MainCameraManager>().yDecal = layout::kCameraYDecal;
    return camera;
}

// The wash behind everything: it rides with the camera, is stretched once to the view and
// takes the camera's colour every frame, darkening the lower screen a little. It is drawn over
// the whole screen, so a window resized to another shape shows no edge past it.
void BuildBackdrop(engine::Scene& scene, engine::Camera& camera) {
    auto& object =
        scene.Create({.name = "Backdrop", .parent = &camera.transform(), .localPosition = layout::kBackdropOffset});
    auto& look = object.AddComponent<engine::SpriteRenderer>();
    look.sprite = GetSprite(sprites::kBackdrop);
    look.sortingLayer = layout::kBackdropLayer;
    look.fillsView = true;
    object.AddComponent<game::UpdateSpriteColor>().image = &look;
    object.AddComponent<game::ResizeBackgroundSize>();
}

// The clouds the scene opens with; they sit outside the run controller's pool, which supplies
// their replacements.
void BuildSceneClouds(engine::Scene& scene) {
    for (const layout::SceneCloud& c : layout::kSceneClouds) {
        auto& cloud = BuildParallaxSprite(scene, {.name = "BackgroundCloud",
                                                  .localPosition = {c.position.x, c.position.y, 0.0f},
                                                  .localScale = {c.scale, c.scale, 0.0f}});
        cloud.GetComponent<engine::SpriteRenderer>()->sortingOrder = c.sortingOrder;
    }
}

void BuildColorManager(engine::Scene& scene) {
    auto& colors = scene.Create({.name = "ColorManager"}).AddComponent<game::ColorManager>();
    colors.colors.assign(kBackgroundPalette.begin(), kBackgroundPalette.end());
}

void BuildSound(engine::Scene& scene) {
    auto& object = scene.Create({.name = "SoundManager"});
    auto& music = scene.Create({.name = "Music", .parent = &object.transform()}).AddComponent<engine::AudioSource>();
    music.loop = true;
    music.volume = 0.6f;
    auto& fx = scene.Create({.name = "FX", .parent = &object.transform()}).AddComponent<engine::AudioSource>();
    auto& sound = object.AddComponent<game::SoundManager>();
    sound.music = &music;
    sound.fx = &fx;
    sound.musicGame = &clips::MusicGame();
    sound.musicGameOver = &clips::GameOver();
    sound.jumpFX = &clips::Jump();
    sound.coinFX = &clips::Coin();
}

void BuildGameManager(engine::Scene& scene) {
    auto& manager = scene.Create({.name = "GameManager"}).AddComponent<game::GameManager>();
    manager.AdsManagerPrefab = AdsManagerTemplate();
    manager.obstacleRectanglePrefab = StepTemplates();
    manager.smallSpace = layout::kSmallSpace;
    manager.lastPos = layout::kLastPos;
    manager.paralaxSpritePrefab = ParallaxTemplate();
    // Active background sprites stay as many as the scene opens with (each one leaving is
    // replaced by one), so a pool of that size never has to grow.
    manager.parallaxPoolSize = static_cast<int>(std::size(layout::kSceneClouds));
}

void BuildPlayer(engine::Scene& scene) {
    auto& object = scene.Create({.name = "Player",
                                 .tag = "Player",
                                 .layer = game::kIgnoreRaycastLayer,
                                 .localPosition = layout::kPlayerStart});
    auto& body = object.AddComponent<engine::SpriteRenderer>();
    body.sprite = GetSprite(sprites::kPlayerAlive);
    body.sortingOrder = layout::kPlayerOrder;
    auto& collider = object.AddComponent<engine::BoxCollider2D>();
    collider.size = layout::kPlayerColliderSize;
    collider.offset = layout::kPlayerColliderOffset;

    // The mask is off until the player shows the stored one.
    auto& maskObject = scene.Create({.name = "Mask",
                                     .layer = game::kIgnoreRaycastLayer,
                                     .active = false,
                                     .parent = &object.transform(),
                                     .localPosition = {art::kFaceCentre.x, art::kFaceCentre.y, 0.0f},
                                     .localScale = {art::kMaskWornScale, art::kMaskWornScale, 1.0f}});
    auto& mask = maskObject.AddComponent<engine::SpriteRenderer>();
    mask.sprite = GetSprite(sprites::MaskName(0));
    mask.sortingOrder = layout::kMaskOrder;

    auto& player = object.AddComponent<game::PlayerManager>();
    player.mask = &mask;
    for (int i = 0; i < sprites::kMaskCount; ++i) {
        player.listMask.push_back(GetSprite(sprites::MaskName(i)));
        player.deadList.push_back(GetSprite(sprites::DeadMaskName(i)));
    }
    player.aliveSprite = GetSprite(sprites::kPlayerAlive);
    player.deadSprite = GetSprite(sprites::kPlayerDead);
    player.playerRenderer = &body;

    auto& shadowObject = scene.Create({.name = "Shadow",
                                       .layer = game::kIgnoreRaycastLayer,
                                       .parent = &object.transform(),
                                       .localPosition = layout::kShadowOffset});
    auto& shadow = shadowObject.AddComponent<engine::SpriteRenderer>();
    shadow.sprite = GetSprite(sprites::kPlayerShadow);
    shadow.sortingOrder = layout::kShadowOrder;
    shadow.color = layout::kShadowTint;
    shadowObject.AddComponent<game::RotateShadow>().playerTransform = &object.transform();
}

// The spike wall, parked at the camera's left edge (it puts itself there again before the
// first frame) at the player's height, which it follows.
void BuildHazard(engine::Scene& scene, engine::Camera& camera) {
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float leftEdge = layout::kCameraStart.x - layout::kOrthographicSize * aspect;
    auto& object = scene.Create({.name = "Hazard",
                                 .layer = game::kIgnoreRaycastLayer,
                                 .localPosition = {leftEdge, layout::kPlayerStart.y, 0.0f}});
    auto& trigger = object.AddComponent<engine::BoxCollider2D>();
    trigger.isTrigger = true;
    trigger.size = layout::kHazardTriggerSize;
    trigger.offset = layout::kHazardTriggerOffset;

    auto& wall = scene.Create({.name = "Wall", .parent = &object.transform(), .localPosition = layout::kWallPosition})
                     .AddComponent<engine::SpriteRenderer>();
    wall.sprite = GetSprite(sprites::kHazardWall);
    wall.sortingOrder = layout::kWallOrder;
    // The wall's plain side, mirrored and stretched to its left: on a screen wider than 9:16 the
    // wall still reaches the screen's left edge instead of standing as a pillar. Off screen
    // (and not drawn) on a portrait one.
    auto& back = scene.Create({.name = "WallBack",
                               .parent = &object.transform(),
                               .localPosition = layout::kWallBackPosition,
                               .localScale = {layout::kWallBackStretch, 1.0f, 1.0f}})
                     .AddComponent<engine::SpriteRenderer>();
    back.sprite = wall.sprite;
    back.flipX = true;
    back.sortingOrder = layout::kWallOrder;

    auto& spikes = scene.Create({.name = "spikes",
                                 .parent = &object.transform(),
                                 .localPosition = layout::kSpikeRowPosition,
                                 .localScale = {layout::kSpikeRowScale, layout::kSpikeRowScale, 1.0f}});
    spikes.transform().SetLocalEulerZ(layout::kSpikeRowTurn);
    // The spike undoes the row's turn and scale: a small triangle pointing right, at the player.
    const float unscale = 1.0f / layout::kSpikeRowScale;
    auto& spike = scene.Create({.name = "spikeToClone",
                                .parent = &spikes.transform(),
                                .localScale = {unscale, unscale, 1.0f}});
    spike.transform().SetLocalEulerZ(-layout::kSpikeRowTurn);
    auto& spikeLook = spike.AddComponent<engine::SpriteRenderer>();
    spikeLook.sprite = GetSprite(sprites::kSpike);
    spikeLook.sortingOrder = layout::kSpikeOrder;

    auto& hazard = object.AddComponent<game::ContinuousMove>();
    hazard.BLOCK_ME = false;
    hazard.spikes = &spikes.transform();
    hazard.spikeToClone = &spike.transform();
    hazard.cameraTransform = &camera.transform();
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    // Creation order is activation order: the camera and its colour come first, so that the
    // curtain (built last) is painted in the background colour the scene opens with.
    engine::Camera& camera = BuildCamera(scene);
    BuildBackdrop(scene, camera);
    BuildColorManager(scene);
    BuildSceneClouds(scene);
    scene.Create({.name = "InputTouch"}).AddComponent<game::InputTouch>();
    BuildSound(scene);
    BuildGameManager(scene);
    BuildPlayer(scene);
    BuildHazard(scene, camera);
    BuildCanvas(scene);
    // After the canvas: at a game over the panel starts its fade, then the interstitial is asked.
    scene.Create({.name = "GameOverInterstitial"}).AddComponent<game::GameOverInterstitial>();
}

}  // namespace content
