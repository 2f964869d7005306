/*
 * Writes text and overlay draws down as words for the frame comparison.
 */
#include "platform/common/FrameLook.h"

namespace platform {

void FrameLook::Add(std::string_view text) {
    // FNV-1a over the bytes; the length goes in on its own.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // Texts of different lengths stay distinct even if their hashes collide.
    words_.push_back(text.size());
    words_.push_back(hash);
}

void FrameLookPainter::Fill(float x, float y, float w, float h, Rgba colour) {
    // The leading word tells the kinds of draw apart: 1 is a fill, 2 a plain label, 3 a bold one.
    // Fields must go in with a fixed order, since frames are compared by position.
    look_.Add(std::uint64_t{1});
    look_.Add(x);
    look_.Add(y);
    look_.Add(w);
    look_.Add(h);
    look_.Add(colour);
}

void FrameLookPainter::Label(const char* text, float pixels, bool bold, Rgba colour, float x, float y) {
    look_.Add(std::uint64_t{bold ? 3u : 2u});
    look_.Add(std::string_view(text));
    look_.Add(pixels);
    look_.Add(colour);
    look_.Add(x);
    look_.Add(y);
}

}  // namespace platform
