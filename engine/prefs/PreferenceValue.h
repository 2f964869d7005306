#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// One stored preference: a 32-bit integer, a float or a UTF-8 string. The alternative held is
// the value's type; it survives a save and load unchanged (an int never comes back as a float).
using PreferenceValue = std::variant<int, float, std::string>;

// Every key with its value, in key order. std::less<> lets lookups take a string_view.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace engine
