#pragma once
// Reads the player record back from the save file's bytes. The bytes are untrusted: anything but
// one well-formed player record gives an error naming what is wrong and where, never a crash, and
// nothing is allocated beyond what the bytes themselves can hold.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/persistence/Save.h"

namespace velmora {

struct SaveDecodeResult {
    std::optional<Save> save;  // set when the bytes hold a player record
    std::string error;         // otherwise why not, with the byte offset
};

// The record exactly as stored; the load rules (ApplyLoadRules) are not applied here.
SaveDecodeResult DecodeSave(std::span<const uint8_t> bytes);

}  // namespace velmora
