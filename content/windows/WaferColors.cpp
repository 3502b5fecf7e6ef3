#include "content/windows/WaferColors.h"

namespace velmora {

std::vector<Color> WaferColors() {
    static constexpr unsigned kRgb[] = {
        0xFFFFFF,  // 0 golden waffle as baked
        0xFF9E5E,  // 1 orange
        0xFF6F91,  // 2 strawberry
        0x7EE081,  // 3 pistachio
        0x6FC3FF,  // 4 sky blue
        0xB889FF,  // 5 lavender
        0xFFE45C,  // 6 lemon
        0x5FE0D0,  // 7 mint
        0xC98B5A,  // 8 caramel
        0xFF5A4E,  // 9 cherry red
        0xE57BE0,  // 10 orchid
        0x9CF5FF,  // 11 ice (special)
        0xFFD700,  // 12 gold (metallic)
        0xD8DEE6,  // 13 silver (metallic)
        0xE0966A,  // 14 bronze (metallic)
    };
    std::vector<Color> out;
    for (unsigned rgb : kRgb) out.push_back(Color::Hex(rgb));
    return out;
}

}  // namespace velmora
