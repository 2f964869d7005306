#include "content/step/MaskShopBuilder.h"

#include <iterator>

#include "content/art/ArtColors.h"
#include "content/art/SpriteCatalog.h"
#include "content/art/SpriteNames.h"
#include "content/ui/UiKit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/step/player/MaskIcon.h"
#include "game/step/player/SelectMaskLogic.h"
#include "game/step/player/WornMaskMark.h"
#include "game/step/ui/ButtonAnimation.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;
namespace colors = art::colors;
using mask_shop::kOffers;

static_assert(std::size(kOffers) == sprites::kMaskCount, "one offer per mask of the player's list");

constexpr Color kDisc{0.93f, 0.88f, 1.0f, 1.0f};      // behind each mask
constexpr Color kSelectTint{0.38f, 0.84f, 0.44f, 1.0f};
constexpr Color kArrowTint{1.0f, 0.8f, 0.3f, 1.0f};

// Layout, as fractions of the screen (x and widths of its width, y and heights of its height).
// An icon sliding to or from an outer slot (2 x kSlotSpacing, where it is at scale 0) grows
// as it comes in, so its widest part (kIconWidth) never passes that slot: twice the spacing
// inside the card keeps the icons off the dim beside it.
constexpr float kCarouselY = 0.0f;      // the icons' centre line
constexpr float kSlotSpacing = 0.21f;   // posPreviousNext, of the width
constexpr float kIconWidth = 0.28f;     // the widest part of an icon: its select button and name
constexpr float kDiscSide = 0.26f;
constexpr float kDiscY = 0.05f;
constexpr float kMaskWidth = 0.21f;
constexpr float kArrowX = 0.385f;
constexpr float kArrowSide = 0.13f;     // 47 CSS px in a 360-wide page: a finger's size
// The refusal shake's strength is for a canvas as wide as a phone in points; ours is 1080.
constexpr float kShakeUnit = 1080.0f / 360.0f;

static_assert(2.0f * kSlotSpacing < 0.5f * mask_shop::kCardWidth, "the outer slots lie inside the card");
static_assert(kSlotSpacing - 0.25f * kIconWidth >= 0.5f * kDiscSide, "a side icon clears the centred disc");

void BuildIcon(ui::UiKit& ui, engine::Transform& list, int index) {
    const mask_shop::MaskOffer& offer = kOffers[index];
    auto& root = ui.Element(mask_shop::IconName(offer), list, {0.0f, 0.0f}, ui.Size(0.34f, 0.35f));
    auto& t = root.transform();
    auto& icon = root.AddComponent<game::MaskIcon>();
    icon.price = offer.price;
    icon.shakeUnit = kShakeUnit;

    // Behind the disc a green ring, above it a "WORN" tag: shown on the chosen mask's icon only.
    auto& mark = ui.Element(game::WornMaskMark::kMarkChildName, t, {0.0f, 0.0f}, ui.Size(kIconWidth, 0.3f), false);
    ui.Picture("Ring", mark.transform(), ui.At(0.0f, kDiscY), ui.Square(kDiscSide * 1.12f), sprites::kButtonRound,
               kSelectTint);
    ui.Picture("Tag", mark.transform(), ui.At(0.0f, kDiscY + 0.088f), ui.Size(0.13f, 0.03f), sprites::kButtonWide,
               kSelectTint);
    ui.Label("TagText", mark.transform(), ui.At(0.0f, kDiscY + 0.089f), ui.Size(0.13f, 0.03f), "WORN", ui.Font(0.018f));

    auto& disc = ui.Picture("Disc", t, ui.At(0.0f, kDiscY), ui.Square(kDiscSide), sprites::kButtonRound, kDisc);
    const Vec2 maskSize{ui.Square(kMaskWidth).x, ui.Square(kMaskWidth).x * 0.7f};
    auto& mask = ui.Picture(game::MaskIcon::kMaskChildName, t, ui.At(0.0f, kDiscY), maskSize, nullptr);
    mask.sprite = art::GetSprite(sprites::MaskName(index));
    auto& name = ui.Label("Name", t, ui.At(0.0f, -0.075f), ui.Size(kIconWidth, 0.035f), offer.name, ui.Font(0.026f),
                          colors::kInk);
    icon.images = {&disc, &mask};
    icon.texts = {&name};
    icon.lockImage = &ui.Picture("Padlock", t, ui.At(0.085f, kDiscY - 0.04f), ui.Square(0.09f), sprites::kIconLock).gameObject();

    // The button sits on a child, so the icon's own motions never touch its press animation.
    engine::Button& select = ui.MakeButton(mask_shop::kSelectButton, t, ui.At(0.0f, -0.125f), ui.Size(kIconWidth, 0.052f),
                                           sprites::kButtonWide, kSelectTint);
    select.gameObject().AddComponent<game::ButtonAnimation>();
    ui.Label("Caption", select.transform(), {0.0f, ui.Size(0.0f, 0.003f).y}, ui.Size(kIconWidth - 0.02f, 0.045f), "SELECT",
             ui.Font(0.022f));
}

engine::Button& Arrow(ui::UiKit& ui, engine::Transform& parent, const char* name, float side, const char* icon) {
    engine::Button& arrow = ui.MakeButton(name, parent, ui.At(side * kArrowX, kDiscY), ui.Square(kArrowSide),
                                          sprites::kButtonRound, kArrowTint);
    arrow.gameObject().AddComponent<game::ButtonAnimation>();
    ui.Picture("Icon", arrow.transform(), {0.0f, 0.0f}, ui.Square(kArrowSide * 0.55f), icon);
    return arrow;
}

}  // namespace

void BuildMaskCarousel(ui::UiKit& ui, engine::Transform& shop) {
    auto& carousel = ui.Element("MaskCarousel", shop, ui.At(0.0f, kCarouselY), ui.Size(mask_shop::kCardWidth, 0.4f));
    auto& list = ui.Element("Masks", carousel.transform(), {0.0f, 0.0f}, ui.Size(mask_shop::kCardWidth, 0.4f));
    for (int i = 0; i < sprites::kMaskCount; ++i) BuildIcon(ui, list.transform(), i);
    engine::Button& left = Arrow(ui, carousel.transform(), mask_shop::kArrowLeft, -1.0f, sprites::kIconArrowLeft);
    engine::Button& right = Arrow(ui, carousel.transform(), mask_shop::kArrowRight, 1.0f, sprites::kIconArrowRight);

    auto& logic = carousel.AddComponent<game::SelectMaskLogic>();
    carousel.AddComponent<game::WornMaskMark>();
    logic.buttonNext = &left;
    logic.buttonPrevious = &right;
    logic.MaskListParent = list.GetComponent<engine::RectTransform>();
    logic.posPreviousNext = ui.Size(kSlotSpacing, 0.0f).x;
    logic.scaleNextAndPrevious = {0.5f, 0.5f};
}

}  // namespace content
