#pragma once

namespace game {

// The counted item kinds. Each member's name is also its preferences key.
enum class ItemType { LIFE = 0, DIAMOND = 1 };

// The preferences key of an item kind: "LIFE" or "DIAMOND".
constexpr const char* ItemTypeKey(ItemType type) { return type == ItemType::LIFE ? "LIFE" : "DIAMOND"; }

}  // namespace game
