/*
 * Packs 8-bit RGB rows into a PNG built wholly in memory, then writes it to disk in one go.
 * WritePng copies the rows, each behind a filter byte, has zlib compress them, and passes the
 * result to Chunk, which frames it with Put32's big-endian numbers. The file is opened only once
 * every byte is ready, so a failed compression leaves an existing file untouched.
 */
#include "engine/backend/sdl/PngFile.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace velmora {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// One chunk: length, type, data, and the CRC of type and data.
void Chunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
    Put32(out, static_cast<uint32_t>(size));
    // An index, not a pointer, because the inserts below may move the buffer. The CRC starts here,
    // past the length, which it must not cover.
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(size + 4));
    Put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool WritePng(const std::string& path, const uint8_t* rgb, int width, int height, int pitch) {
    if (!rgb || width <= 0 || height <= 0) return false;
    const size_t row = static_cast<size_t>(width) * 3;
    std::vector<uint8_t> raw((row + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        uint8_t* dst = raw.data() + static_cast<size_t>(y) * (row + 1);
        dst[0] = 0;  // filter: none
        std::memcpy(dst + 1, rgb + static_cast<size_t>(y) * static_cast<size_t>(pitch), row);
    }
    // The worst-case size, so the buffer cannot be too small. compress2 then overwrites it with
    // the real length, which is what IDAT gets.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
        Z_OK)
        return false;

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    uint8_t header[13];
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (24 - 8 * i));
        header[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (24 - 8 * i));
    }
    header[8] = 8;                             // bits per channel
    header[9] = 2;                             // colour type: RGB
    header[10] = header[11] = header[12] = 0;  // deflate, adaptive filtering, no interlace
    Chunk(out, "IHDR", header, sizeof header);
    Chunk(out, "IDAT", packed.data(), packedSize);
    Chunk(out, "IEND", nullptr, 0);

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose stands first so that it runs even after a short write; it also flushes, so a full
    // disk may show only here.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace velmora
