#include "platform/common/DrawOrder.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace platform {
namespace {

template <class Item>
void SortByOrder(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

}  // namespace

DrawOrder::DrawOrder() {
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
    if (const engine::Scene* s = scenes.activeScene())
        for (const engine::GameObject* root : s->roots()) CollectObject(*root);
    for (const engine::GameObject* root : scenes.persistentScene().roots()) CollectObject(*root);
    SortByOrder(sprites_);
    SortByOrder(canvases_);
}

void DrawOrder::CollectObject(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    const int sequence = sequence_++;
    if (const auto* r = object.GetComponent<engine::SpriteRenderer>(); r && r->enabled() && r->sprite)
        sprites_.push_back({r->sortingOrder, sequence, r});
    if (const auto* c = object.GetComponent<engine::Canvas>()) {
        if (!c->enabled()) return;
        canvases_.push_back({c->sortingOrder, sequence, &object});
    }
    for (const engine::Transform* child : object.transform().children()) CollectObject(child->gameObject());
}

void DrawOrder::NamedSprites(const engine::GameObject& object, void (*visit)(const engine::Sprite&, void*), void* ctx) {
    if (const auto* r = object.GetComponent<engine::SpriteRenderer>(); r && r->sprite) visit(*r->sprite, ctx);
    if (const auto* i = object.GetComponent<engine::Image>(); i && i->sprite) visit(*i->sprite, ctx);
    for (const engine::Transform* child : object.transform().children()) NamedSprites(child->gameObject(), visit, ctx);
}

void DrawOrder::AllNamedSprites(void (*visit)(const engine::Sprite&, void*), void* ctx) {
    auto& scenes = engine::SceneManager::Current();
    if (const engine::Scene* s = scenes.activeScene())
        for (const engine::GameObject* root : s->roots()) NamedSprites(*root, visit, ctx);
    for (const engine::GameObject* root : scenes.persistentScene().roots()) NamedSprites(*root, visit, ctx);
}

}  // namespace platform
