/*
 * Drains a descriptor into a string in chunks of up to 16 KiB until a read returns zero or fails.
 */
#include "engine/core/ReadAll.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace engine {

int ReadAll(int fd, std::string& out) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return 0;
        if (got < 0) {
            if (errno == EINTR) continue;
            // Bytes appended before the failure stay in `out`.
            return errno;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace engine
