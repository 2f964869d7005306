#pragma once
#include "engine/render/SpriteArt.h"

namespace content::art {

// How an icon fills its square.
enum class IconShape {
    Rounded,    // a rounded tile with clear corners, the picture filling most of it
    FullBleed,  // opaque to the edges, the picture inside the middle 80 % circle (maskable
                // icons, which a launcher cuts to its own shape, and Apple touch icons)
};

// The game's icon, `size` pixels square: the golden player on a step with a diamond, over the
// first background colour of the palette, all drawn by the sprites' own art.
engine::SpriteImage DrawGameIcon(int size, IconShape shape);

}  // namespace content::art
