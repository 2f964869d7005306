#pragma once
#include <vector>

#include "content/art/SpriteCatalog.h"

namespace content::art {

// Adds the showcase's monsters (two poses each) and the muted-sound icon to the catalog.
void AppendMonsterArt(std::vector<SpriteArt>& catalog);

}  // namespace content::art
