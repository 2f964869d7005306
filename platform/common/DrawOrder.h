#pragma once
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Scene;
struct Sprite;
class SpriteRenderer;
}  // namespace engine

namespace platform {

// What a frame draws and in which order, the same for every front end:
//   1. the main camera's background colour;
//   2. the enabled sprite renderers of active objects, by ascending sorting order, ties in
//      hierarchy order (roots in creation order, the loaded scene before the persistent one);
//   3. the enabled canvases by ascending sorting order (ties in hierarchy order); each canvas is
//      drawn depth-first in hierarchy order, nested canvases as their own. A disabled canvas
//      hides its whole UI.
// Collect fills reused lists: a frame in steady state allocates nothing.
class DrawOrder {
public:
    struct SpriteItem {
        int order;
        int sequence;
        const engine::SpriteRenderer* renderer;
    };
    struct CanvasItem {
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
    // (renderers and images, inactive ones included), to rasterize them ahead of their first draw.
    template <class Visitor>
    static void ForEachNamedSprite(Visitor&& visit);

private:
    static void NamedSprites(const engine::GameObject& object, void (*visit)(const engine::Sprite&, void*), void* ctx);
    static void AllNamedSprites(void (*visit)(const engine::Sprite&, void*), void* ctx);
    void CollectObject(const engine::GameObject& object);

    std::vector<SpriteItem> sprites_;
    std::vector<CanvasItem> canvases_;
    int sequence_ = 0;
};

template <class Visitor>
void DrawOrder::ForEachNamedSprite(Visitor&& visit) {
    AllNamedSprites([](const engine::Sprite& s, void* ctx) { (*static_cast<Visitor*>(ctx))(s); }, &visit);
}

}  // namespace platform
