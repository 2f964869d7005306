#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/common/OverlayPainter.h"

namespace platform {

// What a frame would put on screen, written down as words (every draw's picture, place,
// colour, text...) while the frame is laid out, and compared word for word with the last frame
// that was drawn: equal words, equal pictures, so a front end may skip drawing and presenting.
// Only text goes in as a hash (with its length). The lists are reused: steady frames allocate
// nothing.
class FrameLook {
public:
    FrameLook() {
        words_.reserve(1024);
        drawn_.reserve(1024);
    }

    // Starts writing down a new frame.
    void Begin() { words_.clear(); }
    void Add(std::uint64_t word) { words_.push_back(word); }
    void Add(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        words_.push_back(bits);
    }
    void Add(const void* p) { words_.push_back(reinterpret_cast<std::uintptr_t>(p)); }
    void Add(std::string_view text);
    void Add(Rgba c) {
        words_.push_back(std::uint64_t{c.r} | std::uint64_t{c.g} << 8 | std::uint64_t{c.b} << 16 | std::uint64_t{c.a} << 24);
    }

    // Whether the frame written since Begin looks like the last one marked drawn (never before
    // the first, nor after Forget).
    bool SameAsDrawn() const { return known_ && words_ == drawn_; }
    // The frame written since Begin is now on screen.
    void MarkDrawn() {
        drawn_.swap(words_);
        known_ = true;
    }
    // The screen no longer shows the last drawn frame (exposed, resized): the next one is drawn.
    void Forget() { known_ = false; }

private:
    std::vector<std::uint64_t> words_;
    std::vector<std::uint64_t> drawn_;
    bool known_ = false;
};

// An overlay painter that only writes down what it would paint.
class FrameLookPainter final : public OverlayPainter {
public:
    explicit FrameLookPainter(FrameLook& look) : look_(look) {}
    void Fill(float x, float y, float w, float h, Rgba colour) override;
    void Label(const char* text, float pixels, bool bold, Rgba colour, float x, float y) override;

private:
    FrameLook& look_;
};

}  // namespace platform
