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
constexpr float kCarouselY = 0.0f;      // the icons' centre line
constexpr float kSlotSpacing = 0.25f;   // posPreviousNext, of the width
constexpr float kDiscSide = 0.3f;
constexpr float kDiscY = 0.05f;
constexpr float kMaskWidth = 0.24f;
constexpr float kArrowX = 0.375f;
constexpr float kArrowSide = 0.1f;

void BuildIcon(ui::UiKit& ui, engine::Transform& list, int index) {
    const mask_shop::MaskOffer& offer = kOffers[index];
    auto& root = ui.Element(mask_shop::IconName(offer), list, {0.0f, 0.0f}, ui.Size(0.34f, 0.35f));
    auto& t = root.transform();
    auto& icon = root.AddComponent<game::MaskIcon>();
    icon.price = offer.price;

    auto& disc = ui.Picture("Disc", t, ui.At(0.0f, kDiscY), ui.Square(kDiscSide), sprites::kButtonRound, kDisc);
    const Vec2 maskSize{ui.Square(kMaskWidth).x, ui.Square(kMaskWidth).x * 0.7f};
    auto& mask = ui.Picture(game::MaskIcon::kMaskChildName, t, ui.At(0.0f, kDiscY), maskSize, nullptr);
    mask.sprite = art::GetSprite(sprites::MaskName(index));
    auto& name = ui.Label("Name", t, ui.At(0.0f, -0.075f), ui.Size(0.32f, 0.035f), offer.name, ui.Font(0.026f),
                          colors::kInk);
    icon.images = {&disc, &mask};
    icon.texts = {&name};
    icon.lockImage = &ui.Picture("Padlock", t, ui.At(0.1f, kDiscY - 0.045f), ui.Square(0.1f), sprites::kIconLock).gameObject();

    // The button sits on a child, so the icon's own motions never touch its press animation.
    engine::Button& select =
        ui.MakeButton(mask_shop::kSelectButton, t, ui.At(0.0f, -0.125f), ui.Size(0.3f, 0.052f), sprites::kButtonWide, kSelectTint);
    select.gameObject().AddComponent<game::ButtonAnimation>();
    ui.Label("Caption", select.transform(), {0.0f, ui.Size(0.0f, 0.003f).y}, ui.Size(0.28f, 0.045f), "SELECT",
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
    auto& carousel = ui.Element("MaskCarousel", shop, ui.At(0.0f, kCarouselY), ui.Size(0.83f, 0.4f));
    auto& list = ui.Element("Masks", carousel.transform(), {0.0f, 0.0f}, ui.Size(0.83f, 0.4f));
    for (int i = 0; i < sprites::kMaskCount; ++i) BuildIcon(ui, list.transform(), i);
    engine::Button& left = Arrow(ui, carousel.transform(), mask_shop::kArrowLeft, -1.0f, sprites::kIconArrowLeft);
    engine::Button& right = Arrow(ui, carousel.transform(), mask_shop::kArrowRight, 1.0f, sprites::kIconArrowRight);

    auto& logic = carousel.AddComponent<game::SelectMaskLogic>();
    logic.buttonNext = &left;
    logic.buttonPrevious = &right;
    logic.MaskListParent = list.GetComponent<engine::RectTransform>();
    logic.posPreviousNext = ui.Size(kSlotSpacing, 0.0f).x;
    logic.scaleNextAndPrevious = {0.5f, 0.5f};
}

}  // namespace content
