#pragma once
#include <string_view>

namespace engine {

// Whether `url` is an absolute http or https link (scheme in any case, something after it)
// with no control characters or spaces in it: the only links the engine opens.
bool IsWebLink(std::string_view url);

}  // namespace engine
