#pragma once
#include <string>

namespace engine {

// Appends everything left in the open file `fd` to `out`, retrying interrupted reads.
// Returns 0 at the end of the file, else the errno of the read that failed.
int ReadAll(int fd, std::string& out);

}  // namespace engine
