#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Transform;
}  // namespace engine

namespace content::ui {

// Makes UI elements for a scene builder. Everything is laid out in canvas units on the
// reference screen (1080 x 1920), with positions measured from the parent's centre, y up; the
// canvas's CanvasScaler (AddScaler) fits that reference into any screen's 9:16 safe area, so
// the layout keeps its proportions everywhere. Callers give fractions of the reference screen:
// x and widths of its width, y and heights of its height. Backdrops and containers that must
// reach the real screen edges use FullScreen.
class UiKit {
public:
    static constexpr engine::Vec2 kReferenceResolution{1080.0f, 1920.0f};

    explicit UiKit(engine::Scene& scene);

    // Puts the scaler for this layout on a canvas object.
    static void AddScaler(engine::GameObject& canvas);

    float screenWidth() const { return width_; }
    float screenHeight() const { return height_; }
    // Fractions of the screen to pixels.
    engine::Vec2 At(float fx, float fy) const { return {fx * width_, fy * height_}; }
    engine::Vec2 Size(float fw, float fh) const { return {fw * width_, fh * height_}; }
    // A square `fw` of the screen's width on a side.
    engine::Vec2 Square(float fw) const { return {fw * width_, fw * width_}; }
    int Font(float fh) const;

    // An element that covers its parent whole, whatever the screen (anchored to its edges).
    engine::GameObject& FullScreen(const std::string& name, engine::Transform& parent, bool active = true);
    // A scene object with a RectTransform (centred pivot) at `centre`, `size` canvas units.
    engine::GameObject& Element(const std::string& name, engine::Transform& parent, engine::Vec2 centre,
                                engine::Vec2 size, bool active = true);
    // An image element; decorations (raycastTarget false) let touches through.
    engine::Image& Picture(const std::string& name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size,
                           const char* sprite, engine::Color color = engine::Color::White(), bool raycastTarget = false);
    // A text label; labels never take touches.
    engine::Text& Label(const std::string& name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size,
                        const std::string& text, int fontSize, engine::Color color = engine::Color::White(),
                        engine::TextAlignment alignment = engine::TextAlignment::Center);
    // A button: its own image (the touch target, tinted `tint`) and a Button.
    engine::Button& MakeButton(const std::string& name, engine::Transform& parent, engine::Vec2 centre,
                               engine::Vec2 size, const char* sprite, engine::Color tint);

private:
    engine::Scene& scene_;
    float width_;
    float height_;
};

}  // namespace content::ui
