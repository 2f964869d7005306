#pragma once
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace engine {
class Camera;
class GameObject;
class Light2D;
class ParticleSystem;
class Scene;
struct Sprite;
}  // namespace engine

namespace platform {

// One sprite to draw: its art and where, as a sprite renderer, a 2D light's glow or a particle
// gives it.
struct SpriteLook {
    const engine::Sprite* sprite = nullptr;
    engine::Vec3 position;
    float scaleX = 1.0f, scaleY = 1.0f;  // may be negative (mirrored)
    float eulerZ = 0.0f;                 // degrees anticlockwise
    engine::Color color;
    bool flipX = false, flipY = false;
    bool fillsView = false;  // drawn over the whole screen (engine::SpriteRenderer::fillsView)
};

// What a frame draws and in which order, the same for every front end:
//   1. the main camera's background colour;
//   2. the sprites of active objects (enabled sprite renderers, lit 2D lights' glows, the
//      particles of enabled particle systems) by ascending sorting layer, then sorting order,
//      ties in hierarchy order (roots in creation order, the loaded scene before the
//      persistent one);
//   3. the enabled canvases by ascending sorting order (ties in hierarchy order); each canvas
//      is drawn depth-first in hierarchy order, nested canvases as their own. A disabled canvas
//      hides its whole UI.
// Collect fills reused lists: a frame in steady state allocates nothing.
class DrawOrder {
public:
    struct SpriteItem {
        int layer;
        int order;
        int sequence;
        SpriteLook look;
    };
    struct CanvasItem {
        int layer;  // always 0: canvases have no layers
        int order;
        int sequence;
        const engine::GameObject* object;
    };

    DrawOrder();
    // Walks the loaded scene and the persistent scene.
    void Collect();
    const std::vector<SpriteItem>& sprites() const { return sprites_; }
    const std::vector<CanvasItem>& canvases() const { return canvases_; }

    // The main camera: the loaded scene's, else the persistent scene's; null without one.
    static const engine::Camera* MainCamera();
    // Calls visit(const engine::Sprite&) for every sprite that the objects of both scenes name
    // (renderers, images, glows, particles; inactive ones included), to rasterize them ahead
    // of their first draw.
    template <class Visitor>
    static void ForEachNamedSprite(Visitor&& visit);

private:
    using SpriteVisit = void (*)(const engine::Sprite&, void*);
    static void NamedSprites(const engine::GameObject& object, SpriteVisit visit, void* ctx);
    static void AllNamedSprites(SpriteVisit visit, void* ctx);
    void CollectObject(const engine::GameObject& object);
    void CollectEffects(const engine::Light2D* light, const engine::ParticleSystem* particles, int sequence);

    std::vector<SpriteItem> sprites_;
    std::vector<CanvasItem> canvases_;
    int sequence_ = 0;
};

template <class Visitor>
void DrawOrder::ForEachNamedSprite(Visitor&& visit) {
    AllNamedSprites([](const engine::Sprite& s, void* ctx) { (*static_cast<std::remove_reference_t<Visitor>*>(ctx))(s); },
                    &visit);
}

}  // namespace platform
