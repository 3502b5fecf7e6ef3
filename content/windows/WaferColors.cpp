#include "content/windows/WaferColors.h"

namespace velmora {

std::vector<Color> WaferColors() {
    static constexpr unsigned kRgb[] = {
        0xF2BE5C,  // 0 golden, as baked
        0xFF8A3D,  // 1 orange
        0xE8453C,  // 2 cherry
        0xFF7FA8,  // 3 strawberry
        0xEADC3C,  // 4 lemon
        0x9EDB4A,  // 5 lime
        0x3DBE6E,  // 6 pistachio
        0x52D6C6,  // 7 mint
        0x5CB6F5,  // 8 sky
        0x5578F0,  // 9 blueberry
        0xA07CF0,  // 10 lavender
        0xE060D6,  // 11 orchid (special)
        0xE8A0A0,  // 12 rose gold (metallic)
        0xC8D0DA,  // 13 silver (metallic)
        0xE0A010,  // 14 gold (metallic)
    };
    std::vector<Color> out;
    for (unsigned rgb : kRgb) out.push_back(Color::Hex(rgb));
    return out;
}

}  // namespace velmora
