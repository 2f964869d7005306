/*
 * Builds the sorted sprite and canvas lists that a frame is drawn from. Collect empties both
 * lists, walks the active objects of the loaded scene and then the persistent one, parents before
 * children, and sorts at the end. The shared sequence counter records the order of that walk,
 * which later settles ties. The items point at sprites and objects they do not own, so collect
 * again once those may have changed. A separate walk, NamedSprites, ignores the active state and
 * just reports sprites.
 */
#include "platform/common/DrawOrder.h"

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FirstComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace platform {
namespace {

// Compares layer, then order, then sequence: layer 0 order 5 sequence 3 comes before layer 0 order
// 5 sequence 8, and both come before layer 1 order -2. The sequence is compared because std::sort
// does not keep the order of equal items by itself.
template <class Item>
void SortByOrder(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

}  // namespace

DrawOrder::DrawOrder() {
    // Starting capacities, not limits: the lists grow when needed, and clear() in Collect keeps
    // the memory for the next frame.
    sprites_.reserve(512);
    canvases_.reserve(16);
}

const engine::Camera* DrawOrder::MainCamera() {
    auto& scenes = engine::SceneManager::Current();
    if (const engine::Scene* s = scenes.activeScene())
        if (const engine::Camera* c = s->mainCamera()) return c;
    return scenes.persistentScene().mainCamera();
}

void DrawOrder::Collect() {
    sprites_.clear();
    canvases_.clear();
    sequence_ = 0;
    auto& scenes = engine::SceneManager::Current();
    // The loaded scene goes first so that its objects get the lower sequence numbers and win ties
    // against the persistent scene by being drawn earlier.
    if (const engine::Scene* s = scenes.activeScene())
        for (const engine::GameObject* root : s->roots()) CollectObject(*root);
    for (const engine::GameObject* root : scenes.persistentScene().roots()) CollectObject(*root);
    SortByOrder(sprites_);
    SortByOrder(canvases_);
}

void DrawOrder::CollectObject(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    // Taken before the children are visited, so at equal layer and order a parent is drawn beneath
    // its children.
    const int sequence = sequence_++;
    const engine::FirstComponents<engine::SpriteRenderer, engine::Light2D, engine::ParticleSystem, engine::Canvas> parts(
        object);
    if (const auto* r = parts.get<engine::SpriteRenderer>(); r && r->enabled() && r->sprite) {
        const engine::Transform& t = r->transform();
        const engine::Vec3 scale = t.GetLossyScale();
        sprites_.push_back({r->sortingLayer, r->sortingOrder, sequence,
                            {r->sprite, t.GetPosition(), scale.x, scale.y, t.GetEulerZ(), r->color, r->flipX, r->flipY,
                             r->fillsView}});
    }
    CollectEffects(parts.get<engine::Light2D>(), parts.get<engine::ParticleSystem>(), sequence);
    if (const auto* c = parts.get<engine::Canvas>()) {
        // Returning here skips the children, but the sprite and effects of this object itself have
        // already been added.
        if (!c->enabled()) return;  // a disabled canvas hides its whole UI
        canvases_.push_back({0, c->sortingOrder, sequence, &object});  // nested ones are drawn as their own
    }
    for (const engine::Transform* child : object.transform().children()) CollectObject(child->gameObject());
}

void DrawOrder::CollectEffects(const engine::Light2D* light, const engine::ParticleSystem* ps, int sequence) {
    if (light && light->isLit()) {
        const engine::Sprite& glow = *light->glow;
        engine::Color color = light->color;
        // Intensity only dims: 0.5 halves the alpha, while 1.5 is clamped to 1 and leaves it as it
        // is.
        color.a *= std::clamp(light->intensity, 0.0f, 1.0f);
        // The glow is stretched to the light's diameter: radius 3 with a glow 2 wide gives 6 / 2 =
        // 3 as the scale. The lower bound of 1e-3 below prevents a division by zero for a sprite
        // without size.
        const float d = 2.0f * light->radius;
        sprites_.push_back({0, light->sortingOrder, sequence,
                            {&glow, light->transform().GetPosition(), d / std::max(glow.size.x, 1e-3f),
                             d / std::max(glow.size.y, 1e-3f), 0.0f, color, false, false}});
    }
    if (ps && ps->enabled() && ps->sprite) {
        const engine::Sprite& art = *ps->sprite;
        for (const engine::Particle& p : ps->particles()) {
            const float size = ps->SizeOf(p);
            // The particles of one system share its order and sequence, so they stay together
            // among sprites of other objects.
            sprites_.push_back({0, ps->sortingOrder, sequence,
                                {&art, p.position, size / std::max(art.size.x, 1e-3f),
                                 size / std::max(art.size.y, 1e-3f), 0.0f, ps->ColorOf(p), false, false}});
        }
    }
}

// Tests neither the active nor the enabled state, so art that appears later is reported too. A
// sprite used by several components is passed once for each, so the visitor has to accept repeats.
void DrawOrder::NamedSprites(const engine::GameObject& object, SpriteVisit visit, void* ctx) {
    if (const auto* r = object.GetComponent<engine::SpriteRenderer>(); r && r->sprite) visit(*r->sprite, ctx);
    if (const auto* i = object.GetComponent<engine::Image>(); i && i->sprite) visit(*i->sprite, ctx);
    if (const auto* l = object.GetComponent<engine::Light2D>(); l && l->glow) visit(*l->glow, ctx);
    if (const auto* ps = object.GetComponent<engine::ParticleSystem>(); ps && ps->sprite) visit(*ps->sprite, ctx);
    for (const engine::Transform* child : object.transform().children()) NamedSprites(child->gameObject(), visit, ctx);
}

void DrawOrder::AllNamedSprites(SpriteVisit visit, void* ctx) {
    auto& scenes = engine::SceneManager::Current();
    if (const engine::Scene* s = scenes.activeScene())
        for (const engine::GameObject* root : s->roots()) NamedSprites(*root, visit, ctx);
    for (const engine::GameObject* root : scenes.persistentScene().roots()) NamedSprites(*root, visit, ctx);
}

}  // namespace platform
