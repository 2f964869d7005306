#include "platform/common/Notice.h"

#include <algorithm>

namespace platform {

void Notice::Show(const char* text, float seconds) {
    text_ = text;
    left_ = text != nullptr ? std::max(seconds, 0.0f) : 0.0f;
}

bool Notice::Advance(float seconds) {
    if (!visible()) return false;
    left_ -= std::max(seconds, 0.0f);
    if (left_ > 0.0f) return false;
    left_ = 0.0f;
    return true;
}

void Notice::Paint(OverlayPainter& p, int width, int height) const {
    if (!visible()) return;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float unit = std::min(w, h);
    const float bandH = unit * 0.12f;
    // Under the HUD and the score, above the player and the start's hints; clear of the
    // bouncer's controls at the bottom.
    const float y = h * 0.3f;
    p.Fill(0.0f, y - 0.5f * bandH, w, bandH, {20, 18, 32, 210});
    p.Label(text_, unit * 0.048f, true, {253, 245, 227, 255}, 0.5f * w, y);
}

}  // namespace platform
