#pragma once
#include <string>

#include "engine/render/SpriteArt.h"

namespace icons {

// Writes `image` (straight-alpha RGBA) as a PNG file: 8-bit RGBA, rows filtered by Paeth,
// deflated at zlib's best. False with the reason in `error` when the file cannot be written.
bool WritePng(const std::string& path, const engine::SpriteImage& image, std::string& error);

}  // namespace icons
