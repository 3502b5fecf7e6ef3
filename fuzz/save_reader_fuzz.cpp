// Feeds arbitrary bytes to the save file reader. Whatever it accepts must write back to bytes
// that read the same, and its JSON form must read back too.
//
//   cmake --preset fuzz && cmake --build --preset fuzz
//   mkdir -p build/fuzz/corpus-save && \
//     build/fuzz/fuzz/save_reader_fuzz build/fuzz/corpus-save tests/fixtures/save \
//     -max_total_time=300
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveReader.h"
#include "game/persistence/SaveWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const SaveDecodeResult read = DecodeSave(std::span(data, size));
    if (!read.save) {
        if (read.error.empty()) __builtin_trap();  // a refusal must say why
        return 0;
    }
    const std::vector<uint8_t> written = EncodeSave(*read.save);
    const SaveDecodeResult again = DecodeSave(written);
    if (!again.save || EncodeSave(*again.save) != written) __builtin_trap();

    const std::string json = SaveToJson(*read.save);
    const SaveJsonResult parsed = SaveFromJson(json);
    if (!parsed.save || SaveToJson(*parsed.save) != json) __builtin_trap();
    return 0;
}
