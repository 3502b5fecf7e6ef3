// Feeds arbitrary text to the JSON form that `velmora save write` reads. Whatever it accepts must
// print and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const SaveJsonResult parsed =
        SaveFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.save) {
        if (parsed.error.empty()) __builtin_trap();
        return 0;
    }
    const std::string json = SaveToJson(*parsed.save);
    const SaveJsonResult again = SaveFromJson(json);
    if (!again.save || SaveToJson(*again.save) != json) __builtin_trap();
    return 0;
}
