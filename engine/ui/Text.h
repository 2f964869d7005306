#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// A line of text drawn inside its rectangle, vertically centred.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 40;                                // pixels at canvas scale 1
    TextAlignment alignment = TextAlignment::Center;  // horizontal placement in the rectangle
};

}  // namespace engine
