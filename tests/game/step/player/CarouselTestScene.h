#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PlayerTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "game/step/player/MaskIcon.h"
#include "game/step/player/SelectMaskLogic.h"

namespace carousel_test {

constexpr float kDt = 0.025f;  // 40 frames a second
constexpr float kD = 176.0f;   // posPreviousNext, canvas units (= pixels: canvas scale 1)
constexpr float kSide = 0.5f;  // scaleNextAndPrevious
// Pixels on the 1080 x 1920 screen (centre 540, 960).
constexpr engine::Vec2 kOnNext{940.0f, 560.0f};
constexpr engine::Vec2 kOnPrevious{140.0f, 560.0f};
constexpr engine::Vec2 kOnCentreButton{540.0f, 860.0f};  // the centred icon's button

// One icon of the shop.
struct IconDef {
    std::string name;
    int price = 0;
    int mask = 0;            // index of the player's mask its "Mask" child shows
    bool maskChild = true;   // it has a child named "Mask"
    bool maskImage = true;   // that child carries an image
};

// The player's scene with a canvas holding the carousel: icons of 150 x 150 at y 0 under
// "Masks", each (when they are shop icons) with a "Mask" child image, a label, a padlock and a
// "Select" button (with its caption) 100 below its centre; arrows 400 below the centre, at
// +-400.
class CarouselTest : public player_test::PlayerTest {
protected:
    // `count` plain icons (no MaskIcon), named "Icon0"...
    void BuildPlainCarousel(int count, int position = 0) {
        std::vector<IconDef> defs;
        for (int i = 0; i < count; ++i) defs.push_back({.name = "Icon" + std::to_string(i)});
        Build(defs, false, position);
    }
    // `stored`: keys and values put into the (emptied) store before the shop is built.
    void BuildShop(const std::vector<IconDef>& defs, int position = 0,
                   const std::vector<std::pair<std::string, int>>& stored = {}) {
        Build(defs, true, position, stored);
    }

    // Frames of kDt until `seconds` have passed.
    void Wait(float seconds) { driver.Seconds(seconds, kDt); }

    engine::RectTransform& Icon(int i) const { return *carousel->listMask[static_cast<std::size_t>(i)]; }
    game::MaskIcon& Shop(int i) const { return *Icon(i).GetComponent<game::MaskIcon>(); }
    float X(int i) const { return Icon(i).anchoredPosition().x; }
    float Scale(int i) const { return Icon(i).transform().GetLocalScale().x; }
    // The icons in the five slots, previousPrevious first.
    std::vector<int> Slots() const {
        std::vector<int> out;
        for (engine::RectTransform* r : {carousel->previousPrevious.Get(), carousel->previous.Get(), carousel->current.Get(),
                                         carousel->next.Get(), carousel->nextNext.Get()})
            out.push_back(IndexOf(r));
        return out;
    }
    int IndexOf(const engine::RectTransform* r) const {
        for (std::size_t i = 0; i < carousel->listMask.size(); ++i)
            if (carousel->listMask[i].Get() == r) return static_cast<int>(i);
        return -1;
    }

    game::SelectMaskLogic* carousel = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Button* previousButton = nullptr;

private:
    void Build(const std::vector<IconDef>& defs, bool shopIcons, int position,
               const std::vector<std::pair<std::string, int>>& stored = {}) {
        BuildPlayerScene();
        for (const auto& [key, value] : stored) engine::Preferences::Current().SetInt(key, value);
        engine::Scene& s = scene();
        s.BeginBuild();
        auto& canvasObject = s.Create({.name = "Canvas"});
        canvasObject.AddComponent<engine::Canvas>();
        canvasObject.AddComponent<engine::UIInput>();
        auto rect = [&](const std::string& name, engine::Transform& parent, engine::Vec2 at, engine::Vec2 size) -> engine::GameObject& {
            auto& go = s.Create({.name = name, .parent = &parent, .localPosition = {at.x, at.y, 0.0f}});
            go.AddComponent<engine::RectTransform>().sizeDelta = size;
            return go;
        };
        auto button = [&](const std::string& name, engine::Transform& parent, engine::Vec2 at) {
            auto& go = rect(name, parent, at, {120.0f, 60.0f});
            go.AddComponent<engine::Image>();
            return &go.AddComponent<engine::Button>();
        };
        auto& shop = rect("Carousel", canvasObject.transform(), {0.0f, 0.0f}, {1080.0f, 600.0f});
        auto& list = rect("Masks", shop.transform(), {0.0f, 0.0f}, {1080.0f, 300.0f});
        for (const IconDef& def : defs) {
            auto& icon = rect(def.name, list.transform(), {0.0f, 0.0f}, {150.0f, 150.0f});
            if (!shopIcons) continue;
            auto& mi = icon.AddComponent<game::MaskIcon>();
            mi.price = def.price;
            if (def.maskChild) {
                auto& maskObject = rect("Mask", icon.transform(), {0.0f, 20.0f}, {100.0f, 100.0f});
                if (def.maskImage) {
                    auto& image = maskObject.AddComponent<engine::Image>();
                    image.sprite = masks[static_cast<std::size_t>(def.mask)];
                    image.raycastTarget = false;
                    mi.images.emplace_back(&image);
                }
            }
            auto& label = rect("Name", icon.transform(), {0.0f, 60.0f}, {150.0f, 30.0f}).AddComponent<engine::Text>();
            label.raycastTarget = false;
            mi.texts.emplace_back(&label);
            mi.lockImage = &rect("Padlock", icon.transform(), {0.0f, 0.0f}, {40.0f, 40.0f});
            auto* select = button("Select", icon.transform(), {0.0f, -100.0f});
            auto& caption = rect("Caption", select->transform(), {0.0f, 0.0f}, {120.0f, 60.0f}).AddComponent<engine::Text>();
            caption.raycastTarget = false;
        }
        nextButton = button("ArrowNext", shop.transform(), {400.0f, -400.0f});
        previousButton = button("ArrowPrevious", shop.transform(), {-400.0f, -400.0f});
        carousel = &shop.AddComponent<game::SelectMaskLogic>();
        carousel->buttonNext = nextButton;
        carousel->buttonPrevious = previousButton;
        carousel->MaskListParent = list.GetComponent<engine::RectTransform>();
        carousel->scaleNextAndPrevious = {kSide, kSide};
        carousel->posPreviousNext = kD;
        carousel->position = position;
        s.EndBuild();
        StartScene();
    }
};

}  // namespace carousel_test
