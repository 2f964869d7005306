#include "game/step/background/ColorManager.h"

#include <cassert>
#include <utility>

#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/step/background/ColorPrefs.h"
#include "game/step/core/GameManager.h"

namespace game {

void ColorManager::Awake() {
    ShowStoredColor();
    readInAwake_ = enabled();  // OnEnable comes right after, unless this starts disabled
}

void ColorManager::OnEnable() {
    SubscribeWhileEnabled<&ColorManager::OnGameStart>(GameManager::OnGameStart);
    SubscribeWhileEnabled<&ColorManager::OnGameOverStarted>(GameManager::OnGameOverStarted);
    // Read again when re-enabled: the colour may have been stored while this component was
    // inactive. The first enable follows Awake at once, whose read is still current; reading
    // again would only report a damaged value a second time.
    if (!std::exchange(readInAwake_, false)) ShowStoredColor();
}

void ColorManager::OnApplicationQuit() { engine::Preferences::Current().Save(); }

void ColorManager::OnGameStart() {
    isGameOver = false;
    ChangeColor();
}

void ColorManager::OnGameOverStarted() { isGameOver = true; }

void ColorManager::ChangeColor() {
    assert(!colors.empty() && "the palette needs at least one colour");
    const int index = engine::Random::Range(0, static_cast<int>(colors.size()));
    // The tween lives with the camera and is never cancelled here; the callback checks that this
    // component still exists, since the camera may outlive it.
    engine::tweens::BackgroundColor(*cam(), colors[static_cast<std::size_t>(index)], kBlendDuration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(timeChangeColor)
        .OnComplete([self = engine::Ref<ColorManager>(this)] {
            if (self) self->OnColorReached();
        });
}

void ColorManager::ShowStoredColor() {
    assert(!colors.empty() && "the palette needs at least one colour");
    cam()->backgroundColor = ColorPrefs::GetColor(kColorKey, colors[0]);
}

void ColorManager::OnColorReached() {
    // The store's answer is of no use here: a colour that failed to store is simply not
    // remembered, and the cycle goes on.
    ColorPrefs::SetColor(kColorKey, cam()->backgroundColor);
    if (!isGameOver) ChangeColor();
}

}  // namespace game
