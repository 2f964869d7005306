/*
 * Defines how the prefab objects of the game scene are put together and makes them available by
 * name through engine::Templates. Registration hands over builder functions, each of which
 * receives the scene it must create its objects in. The accessors at the end run the registration
 * before they look a name up, so callers such as the game manager's builder need no set-up call of
 * their own. The cloud builder also serves the scene directly, which keeps the opening clouds and
 * the template alike.
 */
#include "content/step/GameTemplates.h"

#include "content/art/SpriteCatalog.h"
#include "content/art/SpriteNames.h"
#include "content/step/GameLayout.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "game/step/background/ParallaxSprite.h"
#include "game/step/core/DiamondLogic.h"
#include "game/step/core/PlatformLogic.h"
#include "game/step/monetisation/AdsManager.h"

namespace content {
namespace {

using art::GetSprite;

// The five templates share the three looks; a faint tint each tells them apart on the stairs.
constexpr engine::Color kStepTints[kStepTemplateCount] = {
    {1.0f, 1.0f, 1.0f, 1.0f},     // plain
    {0.93f, 1.0f, 0.95f, 1.0f},   // mint
    {1.0f, 0.95f, 0.92f, 1.0f},   // peach
    {0.95f, 0.94f, 1.0f, 1.0f},   // lavender
    {0.93f, 0.98f, 1.0f, 1.0f},   // sky
};

// Both flags of a step get the same offset and drawing order, so they overlap if shown together.
// At x -0.62 the pole stands inside the platform's left edge at -1.0.
engine::GameObject& BuildMarker(engine::Scene& assets, engine::Transform& step, const char* name,
                                const char* sprite) {
    auto& marker = assets.Create({.name = name, .parent = &step, .localPosition = layout::kMarkerOffset});
    auto& renderer = marker.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = GetSprite(sprite);
    renderer.sortingOrder = layout::kMarkerOrder;
    return marker;
}

// A step: the platform with its solid collider, its look and its PlatformLogic; the diamond
// and the two score markers as children.
engine::GameObject& BuildStep(engine::Scene& assets, int index) {
    // The platform layer keeps the step's collider visible to the landing ray, which skips layer
    // 2.
    auto& step = assets.Create({.name = StepTemplateName(index), .layer = layout::kPlatformLayer});
    step.AddComponent<engine::BoxCollider2D>().size = layout::kPlatformSize;
    auto& look = step.AddComponent<engine::SpriteRenderer>();
    look.sprite = GetSprite(sprites::kPlatformIdle);
    // The index is not checked here; it must lie in 0..4, which the registering loop guarantees.
    look.color = kStepTints[index];
    look.sortingOrder = layout::kPlatformOrder;

    // The platform's top face is 0.5 / 2 = 0.25 above its centre, so an offset of 0.3 puts the
    // diamond's origin 0.05 above that face.
    auto& diamondObject =
        assets.Create({.name = "Diamond", .parent = &step.transform(), .localPosition = layout::kDiamondOffset});
    auto& diamondLook = diamondObject.AddComponent<engine::SpriteRenderer>();
    diamondLook.sprite = GetSprite(sprites::kDiamond);
    diamondLook.sortingOrder = layout::kDiamondOrder;
    auto& diamond = diamondObject.AddComponent<game::DiamondLogic>();

    auto& best = BuildMarker(assets, step.transform(), "BestScore", sprites::kMarkerBest);
    auto& last = BuildMarker(assets, step.transform(), "LastScore", sprites::kMarkerLast);

    // Added after the children because it is wired with pointers to them. Its idle sprite is the
    // one the renderer already shows.
    auto& platform = step.AddComponent<game::PlatformLogic>();
    platform.diamond = &diamond;
    platform.bestScore = &best;
    platform.lastScore = &last;
    platform.idleImage = GetSprite(sprites::kPlatformIdle);
    platform.hitImage = GetSprite(sprites::kPlatformHit);
    platform.afterImage = GetSprite(sprites::kPlatformAfter);
    return step;
}

// The ads manager keeps its default settings: an interstitial two seconds after start, one
// game-over interstitial every five calls, simulated rewarded videos ready and successful in
// the development environment.
engine::GameObject& BuildAdsManager(engine::Scene& assets) {
    auto& ads = assets.Create({.name = "AdsManager"});
    ads.AddComponent<game::AdsManager>();
    return ads;
}

}  // namespace

// The caller's def sets name, place and scale. The sorting order given here is only a starting
// value: BuildSceneClouds replaces it after the call with the one from its table.
engine::GameObject& BuildParallaxSprite(engine::Scene& scene, const engine::GameObjectDef& def) {
    auto& cloud = scene.Create(def);
    auto& look = cloud.AddComponent<engine::SpriteRenderer>();
    look.sprite = GetSprite(sprites::kBackgroundCloud);
    look.sortingLayer = layout::kParallaxLayer;
    look.sortingOrder = layout::kParallaxTemplateOrder;
    look.color = layout::kParallaxTint;
    cloud.AddComponent<game::ParallaxSprite>().rend = &look;
    return cloud;
}

std::string StepTemplateName(int index) { return "Step" + std::to_string(index); }

void RegisterGameTemplates() {
    // The static's initialiser runs on the first call only. Sprites are registered first because
    // the builders look theirs up by name.
    static const bool registered = [] {
        art::RegisterSprites();
        // The index is captured by value, since a builder may run after the loop variable is gone.
        for (int i = 0; i < kStepTemplateCount; ++i)
            engine::Templates::Register(StepTemplateName(i), "Prefabs/" + StepTemplateName(i),
                                        [i](engine::Scene& assets) -> engine::GameObject& { return BuildStep(assets, i); });
        engine::Templates::Register(kAdsManagerTemplate, "Prefabs/AdsManager", &BuildAdsManager);
        engine::Templates::Register(kParallaxTemplate, "Prefabs/ParallaxSprite",
                                    [](engine::Scene& assets) -> engine::GameObject& {
                                        return BuildParallaxSprite(assets, {.name = "BackgroundCloud"});
                                    });
        return true;
    }();
    (void)registered;
}

// Element i is the template named for index i. The lookup's result is dereferenced untested, so
// the names here must match the registered ones.
std::vector<engine::Transform*> StepTemplates() {
    RegisterGameTemplates();
    std::vector<engine::Transform*> steps;
    for (int i = 0; i < kStepTemplateCount; ++i) steps.push_back(&engine::Templates::Get(StepTemplateName(i))->transform());
    return steps;
}

engine::GameObject* AdsManagerTemplate() {
    RegisterGameTemplates();
    return engine::Templates::Get(kAdsManagerTemplate);
}

engine::Transform* ParallaxTemplate() {
    RegisterGameTemplates();
    return &engine::Templates::Get(kParallaxTemplate)->transform();
}

}  // namespace content
