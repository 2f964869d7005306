#pragma once
#include <SDL.h>

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/SpriteArt.h"
#include "platform/common/DrawOrder.h"
#include "platform/common/FrameLook.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextTextures.h"

namespace engine {
class Camera;
struct Sprite;
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace platform::sdl {

// What the last Draw put on screen; tests and the frame statistics read it.
struct DrawStats {
    int sprites = 0;  // sprite renderers drawn (culled ones not counted)
    int images = 0;   // UI images drawn
    int texts = 0;    // UI labels drawn
    bool camera = false;  // a main camera was found
};

// Draws what the loaded scene and the persistent scene show, in this order:
//   1. the main camera's background colour over the whole output (black without a camera);
//   2. the sprite renderers, the glows of 2D lights and the live particles of particle systems
//      that the camera sees, by ascending sorting layer (lights and particles: layer 0), then
//      sorting order, ties in hierarchy order (roots in creation order, loaded scene first; a
//      system's particles together), through the orthographic camera;
//   3. the UI: canvases by ascending sorting order (ties in hierarchy order), each drawn
//      depth-first in hierarchy order, so what a builder made last (the curtain) lies on top.
//      Images are filled rectangles or stretched sprites, labels are DejaVu Sans (bold from
//      kBoldFromPixels up); colours are multiplied by the alphas of the UI groups above and
//      by the state tint of the selectables above (engine::Selectable::CurrentTint: dimmed
//      while a button cannot be pressed).
// Sprites and text are textures made once and kept; a frame in steady state allocates nothing.
// Drawing in software, step 1 wipes only what the frame before drew on, when that is all that
// changed the picture since (the same background, no overlay in between).
class SceneDrawer {
public:
    static constexpr int kBoldFromPixels = 24;  // labels this tall or taller use the bold face
    static constexpr int kCopiedCore = 64 * 64;  // pixels: an opaque core this large is copied, not blended

    SceneDrawer(SDL_Renderer* renderer, const engine::SpriteArtSource& art, TextTextures& text);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Draws the scenes over the renderer's output, `width` x `height` pixels (the engine's
    // screen size). Does not present. The first draw, and the first after SceneLoaded,
    // rasterizes the sprites it draws; every other sprite the scenes' objects name (inactive
    // ones included) is rasterized after it, so that a panel that appears later does not stall
    // the frame it appears in: from the start of the next draw (Prepare), there, or with
    // SetBackgroundRaster on a background thread while the frames go on.
    void Draw(int width, int height);
    // Draw in two halves, so that a front end can skip a frame that looks like the last one:
    // Prepare lays the frame out (what is drawn where, every picture picked, the statistics
    // counted), Describe writes that down, Render draws it.
    void Prepare(int width, int height);
    void Describe(platform::FrameLook& look) const;
    void Render();
    void SceneLoaded() { warm_ = true; }
    void SetBackgroundRaster(bool on) { backgroundRaster_ = on; }

    // Where a software renderer draws: its window, or the surface it was made for. The drawer
    // then fills the background and plain rectangles itself, several times faster than SDL
    // (whose fill uses streaming stores that bypass the cache the drawing reads back, and whose
    // blended fill goes pixel by pixel through its general blender).
    void SetSoftwareTarget(SDL_Window* window, SDL_Surface* surface);

    // Something else drew over the target (an overlay): the next frame is wiped whole.
    void Invalidate();

    const DrawStats& stats() const { return stats_; }
    SpriteTextures& spriteTextures() { return sprites_; }

private:
    // Where and how a sprite renderer is drawn this frame.
    struct PlacedSprite {
        SpritePicture picture;
        SDL_FRect dst{};    // SDL coordinates; an exact turned picture's whole box
        SDL_FRect reach{};  // a box that holds the sprite at any turn
        SDL_Color tint{};
        float angle = 0.0f;  // degrees clockwise, SDL's way
        int flip = 0;        // SDL_RendererFlip bits
        const engine::Sprite* sprite = nullptr;
    };
    // Places a sprite; false when it is not to be seen.
    bool PlaceSprite(const platform::SpriteLook& look, const engine::Camera& camera, PlacedSprite& out);
    void DrawPlaced(const PlacedSprite& placed);
    // Draws an exact picture 1:1 into `box` (SDL coordinates).
    void DrawExact(const SpritePicture& picture, const SDL_FRect& box, SDL_Color tint);
    // Copies opaque art 1:1 straight into the software target, tinted; false when it cannot
    // (no such target, a box off whole pixels or of another size, a layout it does not write).
    bool CopyTinted(const engine::SpriteImage& art, const SDL_FRect& box, SDL_Color tint);
    // A UI image (a stretched sprite, or a plain box without a texture) or label this frame.
    struct UiItem {
        SDL_Texture* texture = nullptr;
        SDL_FRect dst{};
        SDL_Color color{};
        std::string_view text;  // labels: what the texture shows
        bool label = false;
        bool linear = false;    // labels: drawn at the size they were rendered (else scaled)
    };
    void PlaceImage(const engine::GameObject& object, engine::Color tint);
    void PlaceText(const engine::GameObject& object, engine::Color tint, float canvasScale);
    void DrawUi(const UiItem& item);
    // Fills `rect` (SDL coordinates) with a colour, alpha-blended.
    void Fill(const SDL_FRect& rect, SDL_Color color);
    // Fills the background (`covered`: only notes it, a base will cover every pixel).
    void Clear(SDL_Color color, bool covered = false);
    // Fills straight into the software target's pixels; false when there is none.
    bool FillTarget(const SDL_FRect& rect, SDL_Color color);
    // Records an area this frame drew on (SDL coordinates), for the next frame's wipe.
    void Touched(const SDL_FRect& area);
    // The largest opaque core among this frame's placed sprites (empty when none).
    SDL_Rect LargestOpaqueCover() const;
    // `r` without `hole`: up to four rectangles into `out`; returns how many.
    static int Subtract(const SDL_Rect& r, const SDL_Rect& hole, SDL_Rect out[4]);
    SDL_Surface* Target() const;
    // The frame's base: a first sprite that the drawer copies itself and that covers the whole
    // software target opaquely (a backdrop); null when there is none.
    const PlacedSprite* Base() const;
    // Whether what the last frame drew is known piece by piece (nothing else drew since).
    bool CanWipeByParts() const;
    static bool SameColor(SDL_Color a, SDL_Color b);

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextTextures& text_;
    SDL_Texture* white_ = nullptr;  // 1 x 1, for sprites without art
    SDL_Window* targetWindow_ = nullptr;
    SDL_Surface* targetSurface_ = nullptr;
    // The software target's wipe: what the last frame drew on, and what it drew on top of.
    static constexpr std::size_t kMaxPartialRects = 1024;
    std::vector<SDL_Rect> touched_;
    std::vector<SDL_Rect> lastTouched_;
    SDL_Surface* lastTarget_ = nullptr;
    SDL_Color lastBackground_{0, 0, 0, 0};
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    bool invalid_ = true;
    // The last frame's base, when it had one: where the pixels its wipe list leaves out came from.
    struct BaseLook {
        SDL_Texture* texture = nullptr;
        SDL_FRect dst{};
        SDL_Color tint{};
    };
    BaseLook lastBase_;
    platform::DrawOrder order_;
    std::vector<PlacedSprite> placed_;
    std::vector<UiItem> ui_;
    SDL_Color background_{0, 0, 0, 255};
    bool warm_ = true;      // the next draw is the first of the scenes: their sprites are to be rasterized
    bool restDue_ = false;  // the sprites the first draw did not need are to be rasterized now
    bool backgroundRaster_ = false;
    float width_ = 0.0f;
    float height_ = 0.0f;
    DrawStats stats_;
};

}  // namespace platform::sdl
