/*
 * Creates the objects and UI components that a scene builder asks for. Element is the base of the
 * other makers: it creates the object with its RectTransform, then Picture, Label and MakeButton
 * add their components, and FullScreen stretches it to its parent. The kit holds the scene by
 * reference, so the scene must outlive it.
 */
#include "content/ui/UiKit.h"

#include <algorithm>
#include <cmath>

#include "content/art/SpriteCatalog.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

UiKit::UiKit(engine::Scene& scene) : scene_(scene), width_(kReferenceResolution.x), height_(kReferenceResolution.y) {}

void UiKit::AddScaler(engine::GameObject& canvas) {
    canvas.AddComponent<engine::CanvasScaler>().referenceResolution = kReferenceResolution;
}

engine::GameObject& UiKit::FullScreen(const std::string& name, engine::Transform& parent, bool active) {
    auto& object = Element(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f}, active);
    object.GetComponent<engine::RectTransform>()->StretchToParent();
    return object;
}

// Rounds to the nearest whole size and never goes below 1: 0.026 * 1920 = 49.92 gives 50, and 0
// gives 1.
int UiKit::Font(float fh) const { return std::max(1, static_cast<int>(std::lround(fh * height_))); }

engine::GameObject& UiKit::Element(const std::string& name, engine::Transform& parent, engine::Vec2 centre,
                                   engine::Vec2 size, bool active) {
    auto& object = scene_.Create({.name = name, .active = active, .parent = &parent, .localPosition = {centre.x, centre.y, 0.0f}});
    object.AddComponent<engine::RectTransform>().sizeDelta = size;
    return object;
}

engine::Image& UiKit::Picture(const std::string& name, engine::Transform& parent, engine::Vec2 centre,
                              engine::Vec2 size, const char* sprite, engine::Color color, bool raycastTarget) {
    auto& image = Element(name, parent, centre, size).AddComponent<engine::Image>();
    // A null name leaves the image without a sprite, for callers that set one afterwards, as the
    // mask icons do.
    image.sprite = sprite ? art::GetSprite(sprite) : nullptr;
    image.color = color;
    image.raycastTarget = raycastTarget;
    return image;
}

engine::Text& UiKit::Label(const std::string& name, engine::Transform& parent, engine::Vec2 centre,
                           engine::Vec2 size, const std::string& text, int fontSize, engine::Color color,
                           engine::TextAlignment alignment) {
    auto& label = Element(name, parent, centre, size).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    // Keeps a caption laid over a button from catching the touches meant for the button.
    label.raycastTarget = false;
    return label;
}

engine::Button& UiKit::MakeButton(const std::string& name, engine::Transform& parent, engine::Vec2 centre,
                                  engine::Vec2 size, const char* sprite, engine::Color tint) {
    auto& object = Element(name, parent, centre, size);
    // Unlike Picture, this leaves raycastTarget at the component's own default, because this image
    // is what receives the button's touches.
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = art::GetSprite(sprite);
    image.color = tint;
    return object.AddComponent<engine::Button>();
}

}  // namespace content::ui
