#pragma once
#include <string>

namespace engine {

// Appends everything left in the open file `fd` to `out`, retrying interrupted reads.
// Returns 0 at the end of the file, EFBIG once `out` would grow past `limit` bytes, else the
// errno of the read that failed.
int ReadAll(int fd, std::string& out, std::size_t limit = std::string::npos);

}  // namespace engine
