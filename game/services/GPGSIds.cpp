#include "game/services/GPGSIds.h"

namespace velmora::GPGSIds {

const std::string& achievement_reached_level(int level) {
    static const std::array<std::string, 30> ids = [] {
        std::array<std::string, 30> out;
        for (int i = 0; i < 30; ++i) out[i] = "achievement_reached_level_" + std::to_string(i + 1);
        return out;
    }();
    if (level < 1) level = 1;
    if (level > 30) level = 30;
    return ids[static_cast<size_t>(level - 1)];
}

}  // namespace velmora::GPGSIds
