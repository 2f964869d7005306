/*
 * Lays out the ad and pause screens as boxes and labels in top-left, y-down pixels and sends them
 * to a painter from back to front, so a later call covers an earlier one. Sizes are fractions of
 * the screen, so one layout serves portrait and landscape. Nothing is kept between calls: the ad
 * screen reads the countdown from the service each time.
 */
#include "platform/common/OverlayPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

constexpr Rgba kBackdrop{20, 18, 32, 255};
constexpr Rgba kPanel{48, 42, 74, 255};
constexpr Rgba kPanelEdge{84, 76, 122, 255};
constexpr Rgba kTrack{70, 64, 104, 255};
constexpr Rgba kProgress{255, 200, 72, 255};
constexpr Rgba kTitle{236, 234, 246, 255};
constexpr Rgba kCaption{168, 162, 196, 255};
constexpr Rgba kButton{246, 244, 250, 255};
constexpr Rgba kButtonEdge{200, 194, 224, 255};
constexpr Rgba kButtonText{28, 24, 44, 255};

}  // namespace

void PaintAdOverlay(OverlayPainter& p, const OverlayAdService& ad, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float unit = std::min(w, h);
    p.Fill(0.0f, 0.0f, w, h, kBackdrop);

    p.Label("Advertisement", unit * 0.075f, true, kTitle, w * 0.5f, h * 0.12f);

    // The "video": a panel with the seconds left in the middle.
    const float panelW = w * 0.84f;
    // A 16:9 panel, capped at 40% of the height so a wide screen keeps room for the rest. 1080 x
    // 1920 gives 907 x 510; 1920 x 1080 gives 1613 x 432, flatter than 16:9.
    const float panelH = std::min(panelW * 9.0f / 16.0f, h * 0.4f);
    const float panelX = 0.5f * (w - panelW), panelY = 0.5f * (h - panelH) - h * 0.04f;
    const float edge = std::max(2.0f, unit * 0.006f);
    p.Fill(panelX - edge, panelY - edge, panelW + 2.0f * edge, panelH + 2.0f * edge, kPanelEdge);
    p.Fill(panelX, panelY, panelW, panelH, kPanel);
    char seconds[16];
    // Rounded up, so 2.3 s left reads 3 and 0 appears only at the end. The small subtraction keeps
    // float residue from adding a second: 2.00005 reads 2.
    std::snprintf(seconds, sizeof seconds, "%d", static_cast<int>(std::ceil(ad.remaining() - 1e-4f)));
    p.Label(seconds, unit * 0.24f, true, kTitle, panelX + 0.5f * panelW, panelY + 0.5f * panelH);

    // Progress of the countdown under the panel.
    const float done = ad.duration() > 0.0f ? std::clamp(1.0f - ad.remaining() / ad.duration(), 0.0f, 1.0f) : 1.0f;
    const float barH = std::max(4.0f, unit * 0.018f);
    const float trackY = panelY + panelH + unit * 0.05f;
    p.Fill(panelX, trackY, panelW, barH, kTrack);
    p.Fill(panelX, trackY, panelW * done, barH, kProgress);
    p.Label("The game goes on when it ends", unit * 0.042f, false, kCaption, w * 0.5f, trackY + barH + unit * 0.07f);

    // The Skip button (its rectangle is in engine pixels, y up).
    const engine::Rect r = OverlayAdService::SkipButtonRect({w, h});
    // The rectangle's upper edge, r.y + r.height, becomes the distance from the top: at h = 1920 a
    // button at y 100, 120 tall, is drawn from 1700.
    const float sx = r.x, sy = h - (r.y + r.height), sw = r.width, sh = r.height;
    p.Fill(sx - edge, sy - edge, sw + 2.0f * edge, sh + 2.0f * edge, kButtonEdge);
    p.Fill(sx, sy, sw, sh, kButton);
    p.Label("Skip", sh * 0.5f, true, kButtonText, sx + 0.5f * sw, sy + 0.5f * sh);
}

void PaintPauseOverlay(OverlayPainter& p, int width, int height, const char* hint) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float unit = std::min(w, h);
    // Alpha 160 of 255 leaves about 37% of the frame below showing.
    p.Fill(0.0f, 0.0f, w, h, {10, 8, 20, 160});
    p.Label("Paused", unit * 0.13f, true, {255, 255, 255, 255}, w * 0.5f, h * 0.45f);
    p.Label(hint, unit * 0.05f, false, {230, 228, 240, 255}, w * 0.5f, h * 0.45f + unit * 0.13f);
}

}  // namespace platform
