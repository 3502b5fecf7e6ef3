#pragma once
// Writes the player record in the save file's binary form, byte for byte what the game has always
// written: the same record always gives the same bytes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/persistence/Save.h"

namespace velmora {

// Appends little-endian values and length-prefixed strings to a byte buffer.
class ByteWriter {
  public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}
    void Byte(uint8_t b) { out_.push_back(b); }
    void Int32(int32_t v) { UInt(static_cast<uint32_t>(v), 4); }
    void Int64(int64_t v) { UInt(static_cast<uint64_t>(v), 8); }
    void UInt(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    // The length in 7-bit groups, low group first, then the UTF-8 bytes.
    void String(std::string_view s);

  private:
    std::vector<uint8_t>& out_;
};

// Replaces the contents of out with the encoded record (reusing its storage).
void EncodeSave(const Save& save, std::vector<uint8_t>& out);
std::vector<uint8_t> EncodeSave(const Save& save);

}  // namespace velmora
