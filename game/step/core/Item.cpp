/*
 * Keeps one counter in step with the preferences store, writing through on each set.
 */
#include "game/step/core/Item.h"

#include "engine/prefs/Preferences.h"
#include "game/step/core/SaturatingCount.h"

namespace game {

Item::Item(ItemType type, int defaultSize)
    : count(engine::Preferences::Current().GetInt(ItemTypeKey(type), defaultSize)), itemType(type) {}

// The sum is held at the int limits: INT_MAX plus 1 stays INT_MAX.
int Item::AddToCount(int c) { return SetCount(AddSaturating(count, c)); }

int Item::SetCount(int c) {
    count = c;
    engine::Preferences::Current().SetInt(ItemTypeKey(itemType), count);
    return count;
}

}  // namespace game
