#pragma once
#include <vector>

#include "content/art/SpriteCatalog.h"

namespace content::art {

// Adds the cloud-bouncer's sprites (names in content/bouncer/BouncerSprites.h) to the catalog.
void AppendBouncerArt(std::vector<SpriteArt>& catalog);

}  // namespace content::art
