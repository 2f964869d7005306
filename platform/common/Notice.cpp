#include "platform/common/Notice.h"

#include <algorithm>

namespace platform {

void Notice::Show(const char* text, double now, double seconds) {
    text_ = text;
    until_ = now + std::max(seconds, 0.0);
}

void Notice::Paint(OverlayPainter& p, int width, int height, double now) const {
    if (!VisibleAt(now)) return;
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
