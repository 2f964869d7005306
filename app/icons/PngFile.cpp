/*
 * Builds a whole PNG in memory and then puts it on disk in one step. The pixels are filtered row
 * by row against their neighbours, deflated with zlib and wrapped in chunks that carry their own
 * length and checksum. The finished bytes go to a temporary file that is renamed over the target,
 * and a failure along the way is returned as text in the caller's error string.
 */
#include "app/icons/PngFile.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace icons {
namespace {

// Appends the value with its highest byte first, the order PNG uses for every integer: 192 becomes
// 00 00 00 C0.
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// Appends one chunk: data length, type, data, checksum. The length counts the data alone, while
// the CRC covers type and data, so `start` is taken after the length is written. An empty chunk
// such as IEND still gets a CRC over its four type bytes.
void Chunk(std::vector<unsigned char>& out, const char type[4], const std::vector<unsigned char>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<std::uint32_t>(crc));
}

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours by picking the one
// nearest to a + b - c. With a=50, b=60, c=50 the estimate is 60, so b wins. Ties go to a, then b;
// a decoder repeats the same choice, so changing that order would corrupt the picture.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

}  // namespace

bool WritePng(const std::string& path, const engine::SpriteImage& image, std::string& error) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // The pixels' bytes are R, G, B, A in memory (0xAABBGGRR), as PNG stores them.
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.pixels.data());
    std::vector<unsigned char> filtered;
    // One extra byte per row holds the filter type that precedes the pixels.
    filtered.reserve((stride + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = bytes + static_cast<std::size_t>(y) * stride;
        const unsigned char* up = y > 0 ? row - stride : nullptr;
        filtered.push_back(4);  // Paeth
        for (std::size_t i = 0; i < stride; ++i) {
            // Four bytes back is the same channel of the pixel to the left. Neighbours outside the
            // image count as 0, as the PNG filter rules require.
            const int a = i >= 4 ? row[i - 4] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && i >= 4 ? up[i - 4] : 0;
            // The cast keeps the difference modulo 256: a byte of 5 predicted as 10 is stored as
            // 251, and a decoder adding 10 gets 5 again. Predictions use the original pixels, not
            // the filtered bytes.
            filtered.push_back(static_cast<unsigned char>(row[i] - Paeth(a, b, c)));
        }
    }
    // This is the worst-case size, needed because compress2 fails if the buffer is too small. The
    // call then overwrites it with the real length, to which the buffer is cut below.
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), Z_BEST_COMPRESSION) !=
        Z_OK) {
        error = "cannot compress the pixels";
        return false;
    }
    packed.resize(packedSize);

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    Put32(header, static_cast<std::uint32_t>(image.width));
    Put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});

    // Written beside the target and renamed over it: a reader never sees half a file.
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot write '" + temporary + "': " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    const bool closed = std::fclose(file) == 0;
    // Closing flushes buffered bytes, so a full disk may only show up there. The rename runs only
    // after both the write and the close succeeded, which leaves an existing target untouched
    // otherwise.
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace icons
