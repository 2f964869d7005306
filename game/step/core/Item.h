#pragma once
#include "game/step/core/ItemType.h"

namespace game {

// A counted item (lives or diamonds) mirrored under its own preferences key. Counts are not
// clamped. Writes stay pending in the store; whoever flushes next persists them.
class Item {
public:
    // Reads the stored count, or `defaultSize` when there is none; writes nothing.
    Item(ItemType itemType, int defaultSize);

    int GetCount() const { return count; }
    ItemType GetItemType() const { return itemType; }

    // Adds `c`, stores the result and returns it.
    int AddToCount(int c);
    // Sets the count to `c`, stores it and returns it.
    int SetCount(int c);

private:
    int count;
    ItemType itemType;
};

}  // namespace game
