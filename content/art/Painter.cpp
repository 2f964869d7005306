#include "content/art/Painter.h"

#include <cstdint>

namespace content::art {

Painter::Painter(Vec2 size, int pixelsPerUnit)
    : ppu_(std::max(1, pixelsPerUnit)),
      width_(std::max(1, static_cast<int>(std::lround(size.x * static_cast<float>(ppu_))))),
      height_(std::max(1, static_cast<int>(std::lround(size.y * static_cast<float>(ppu_))))),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Painter::Blend(int index, Color c, float coverage) {
    Premultiplied& d = pixels_[static_cast<std::size_t>(index)];
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    const float keep = 1.0f - a;
    d.r = c.r * a + d.r * keep;
    d.g = c.g * a + d.g * keep;
    d.b = c.b * a + d.b * keep;
    d.a = a + d.a * keep;
}

void Painter::Clear(int index, float coverage) {
    Premultiplied& d = pixels_[static_cast<std::size_t>(index)];
    const float keep = 1.0f - std::clamp(coverage, 0.0f, 1.0f);
    d.r *= keep;
    d.g *= keep;
    d.b *= keep;
    d.a *= keep;
}

void Painter::ToImage(engine::SpriteImage& out) const {
    out.width = width_;
    out.height = height_;
    out.pixels.resize(pixels_.size());
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Premultiplied& p = pixels_[i];
        const float inv = p.a > 1e-6f ? 1.0f / p.a : 0.0f;
        out.pixels[i] = byte(p.r * inv) | (byte(p.g * inv) << 8) | (byte(p.b * inv) << 16) | (byte(p.a) << 24);
    }
}

}  // namespace content::art
