#include "content/art/Painter.h"

#include <cstdint>

namespace content::art {

Painter::Painter(Vec2 size, int pixelsPerUnit)
    : ppu_(std::max(1, pixelsPerUnit)),
      width_(std::max(1, static_cast<int>(std::lround(size.x * static_cast<float>(ppu_))))),
      height_(std::max(1, static_cast<int>(std::lround(size.y * static_cast<float>(ppu_))))),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      columnX_(static_cast<std::size_t>(width_)),
      rowY_(static_cast<std::size_t>(height_)) {
    const float f = static_cast<float>(ppu_);
    const float halfW = HalfWidth();
    const float halfH = HalfHeight();
    for (int ix = 0; ix < width_; ++ix) columnX_[static_cast<std::size_t>(ix)] = (static_cast<float>(ix) + 0.5f - halfW) / f;
    for (int iy = 0; iy < height_; ++iy) rowY_[static_cast<std::size_t>(iy)] = (halfH - static_cast<float>(iy) - 0.5f) / f;
}

void Painter::ToImage(engine::SpriteImage& out) const {
    out.width = width_;
    out.height = height_;
    out.pixels.resize(pixels_.size());
    // std::lround for the values a channel can take (0 to 255), without the library call:
    // v - trunc(v) is exact there, so halves round up exactly as lround rounds them.
    auto byte = [](float v) {
        const float s = std::clamp(v, 0.0f, 1.0f) * 255.0f;
        const auto whole = static_cast<std::uint32_t>(s);
        return whole + (s - static_cast<float>(whole) >= 0.5f ? 1u : 0u);
    };
    // Flat areas repeat a pixel many times over: its conversion is reused.
    Premultiplied last{-1.0f, -1.0f, -1.0f, -1.0f};
    std::uint32_t lastOut = 0;
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Premultiplied& p = pixels_[i];
        if (p.r == last.r && p.g == last.g && p.b == last.b && p.a == last.a) {
            out.pixels[i] = lastOut;
            continue;
        }
        last = p;
        // Nothing painted, or less than a byte of alpha and no colour: every channel rounds to 0.
        if (p.a <= 1e-6f) {
            lastOut = byte(p.a) << 24;
        } else {
            const float inv = 1.0f / p.a;
            lastOut = byte(p.r * inv) | (byte(p.g * inv) << 8) | (byte(p.b * inv) << 16) | (byte(p.a) << 24);
        }
        out.pixels[i] = lastOut;
    }
}

}  // namespace content::art
