#pragma once
#include <string_view>

namespace platform {

// Whether `url` is an absolute http or https link (scheme in any case, something after it)
// with no control characters or spaces in it: the only links the front ends open.
bool IsWebLink(std::string_view url);

}  // namespace platform
