#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/render/SpriteArt.h"

// FNV-1a over a picture's size and pixels: a picture compared with one made earlier, to the pixel.
inline std::uint64_t PictureHash(const engine::SpriteImage& image) {
    std::uint64_t h = 14695981039346656037ull;
    auto add = [&h](std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            h ^= (word >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    };
    add(static_cast<std::uint32_t>(image.width));
    add(static_cast<std::uint32_t>(image.height));
    for (std::uint32_t p : image.pixels) add(p);
    return h;
}

// One line of a table of picture hashes, as the tests' tables write it.
inline std::string PictureHashLine(const std::string& name, std::uint64_t hash) {
    char line[160];
    std::snprintf(line, sizeof line, "{\"%s\", 0x%016llxull},\n", name.c_str(), static_cast<unsigned long long>(hash));
    return line;
}
