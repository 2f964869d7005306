/*
 * Drains a descriptor through a stack buffer into a string.
 */
#include "engine/core/ReadAll.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace engine {

int ReadAll(int fd, std::string& out, std::size_t limit) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return 0;
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // The min keeps the room left from wrapping below zero when out starts beyond limit; a
        // chunk that does not fit is dropped whole.
        if (static_cast<std::size_t>(got) > limit - std::min(limit, out.size())) return EFBIG;
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace engine
