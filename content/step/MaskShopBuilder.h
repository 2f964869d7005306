#pragma once
#include <string>

namespace engine {
class Transform;
}

namespace content {
namespace ui {
class UiKit;
}

// The mask shop's carousel: one icon per mask of the player's mask list, the two arrows, and
// each icon's mask image, name, padlock, select button and the mark of the chosen mask. Built into the shop panel `shop`.
void BuildMaskCarousel(ui::UiKit& ui, engine::Transform& shop);

namespace mask_shop {

// The shop's card, as fractions of the screen: its width (of the width) and height (of the height).
inline constexpr float kCardWidth = 0.86f;
inline constexpr float kCardHeight = 0.6f;

// Every icon's name, which is also its preferences key, starts with this: no other key of the
// store can equal an icon's, and the icons' names differ by their masks' names.
inline constexpr const char* kIconPrefix = "MaskIcon.";

struct MaskOffer {
    const char* name;  // shown under the icon; the icon is named kIconPrefix + name
    int price;         // diamonds; 0 = free
};
// By mask index (the player's listMask order).
inline constexpr MaskOffer kOffers[] = {
    {"Domino", 0}, {"Ninja", 15}, {"Fox", 20}, {"Panda", 25}, {"Frog", 30}, {"Luchador", 40}, {"Pumpkin", 50},
};

inline std::string IconName(const MaskOffer& offer) { return std::string(kIconPrefix) + offer.name; }

// Object names of the carousel's arrows. The left arrow brings the icon on the left to the
// centre (the carousel's "next"), the right arrow the one on the right ("previous").
inline constexpr const char* kArrowLeft = "ButtonArrowLeft";
inline constexpr const char* kArrowRight = "ButtonArrowRight";
inline constexpr const char* kSelectButton = "ButtonSelectMask";

}  // namespace mask_shop
}  // namespace content
