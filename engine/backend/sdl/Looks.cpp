#include "engine/backend/sdl/Looks.h"

#include <array>

namespace velmora {

namespace {

using S = Shape;
constexpr uint32_t kDough = 0xD9A066, kChocolate = 0x4A2C17, kGold = 0xF4B942, kLeaf = 0x4CAF50;

struct Entry {
    std::string_view name;
    std::vector<LookPart> parts;
};

std::vector<LookPart> WaferParts() {
    return {{S::RoundedRect, 0.5f, 0.5f, 1.0f, 1.0f, 0xC98A2E, true, 0, 0.2f},
            {S::RoundedRect, 0.5f, 0.5f, 0.88f, 0.88f, 0xF2BE5C, true, 0, 0.18f},
            {S::RoundedRect, 0.23f, 0.77f, 0.2f, 0.2f, 0xC98A2E, true, 0, 0.25f},
            {S::RoundedRect, 0.5f, 0.77f, 0.2f, 0.2f, 0xC98A2E, true, 0, 0.25f},
            {S::RoundedRect, 0.77f, 0.77f, 0.2f, 0.2f, 0xC98A2E, true, 0, 0.25f},
            {S::RoundedRect, 0.23f, 0.5f, 0.2f, 0.2f, 0xC98A2E, true, 0, 0.25f},
            {S::RoundedRect, 0.5f, 0.5f, 0.2f, 0.2f, 0xC98A2E, true, 0, 0.25f},
            {S::RoundedRect, 0.77f, 0.5f, 0.2f, 0.2f, 0xC98A2E, true, 0, 0.25f},
            {S::RoundedRect, 0.23f, 0.23f, 0.2f, 0.2f, 0xC98A2E, true, 0, 0.25f},
            {S::RoundedRect, 0.5f, 0.23f, 0.2f, 0.2f, 0xC98A2E, true, 0, 0.25f},
            {S::RoundedRect, 0.77f, 0.23f, 0.2f, 0.2f, 0xC98A2E, true, 0, 0.25f},
            {S::Capsule, 0.3f, 0.92f, 0.3f, 0.035f, 0xFFE6A8, false}};
}

// The same waffle in neutral tones, for a sprite whose colour is the whole of the wafer's colour
// (the wafers of the collection): a golden sprite gives the golden waffle, a blue one a blue one.
std::vector<LookPart> TintedWaferParts() {
    std::vector<LookPart> parts = WaferParts();
    for (LookPart& p : parts)
        if (p.tint) p.rgb = p.rgb == 0xF2BE5C ? 0xFFFFFF : 0xB8B8B8;
    return parts;
}

// The coat covers the waffle's face and leaves its golden rim, so it reads the same however the
// wafer is turned.
std::vector<LookPart> WaferTopParts() {
    return {{S::RoundedRect, 0.5f, 0.5f, 0.86f, 0.86f, 0x5A2E14, false, 0, 0.22f},
            {S::RoundedRect, 0.27f, 0.73f, 0.17f, 0.17f, 0x3A1A0A, false, 0, 0.3f},
            {S::RoundedRect, 0.5f, 0.73f, 0.17f, 0.17f, 0x3A1A0A, false, 0, 0.3f},
            {S::RoundedRect, 0.73f, 0.73f, 0.17f, 0.17f, 0x3A1A0A, false, 0, 0.3f},
            {S::RoundedRect, 0.27f, 0.5f, 0.17f, 0.17f, 0x3A1A0A, false, 0, 0.3f},
            {S::RoundedRect, 0.5f, 0.5f, 0.17f, 0.17f, 0x3A1A0A, false, 0, 0.3f},
            {S::RoundedRect, 0.73f, 0.5f, 0.17f, 0.17f, 0x3A1A0A, false, 0, 0.3f},
            {S::RoundedRect, 0.27f, 0.27f, 0.17f, 0.17f, 0x3A1A0A, false, 0, 0.3f},
            {S::RoundedRect, 0.5f, 0.27f, 0.17f, 0.17f, 0x3A1A0A, false, 0, 0.3f},
            {S::RoundedRect, 0.73f, 0.27f, 0.17f, 0.17f, 0x3A1A0A, false, 0, 0.3f},
            {S::Capsule, 0.36f, 0.87f, 0.34f, 0.05f, 0xA8714A, false},       // the coat's shine
            {S::Capsule, 0.38f, 0.615f, 0.1f, 0.035f, 0xFF5C8A, false, 30},  // sprinkles
            {S::Capsule, 0.615f, 0.39f, 0.1f, 0.035f, 0x7FD6FF, false, -25},
            {S::Capsule, 0.615f, 0.615f, 0.1f, 0.035f, 0xFFE066, false, -50},
            {S::Capsule, 0.385f, 0.385f, 0.1f, 0.035f, 0x9CFF8A, false, 60}};
}

std::vector<LookPart> Joined(std::vector<LookPart> a, const std::vector<LookPart>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = {
        // Three puffs on a base, on a box of 3.4 x 1.8 (the title sky's clouds): the middle puff
        // rises past the box's top.
        {"cloud",
         {{S::Circle, 0.235294f, 0.444444f, 0.411765f, 0.777778f, 0xFFFFFF, true},
          {S::Circle, 0.5f, 0.694444f, 0.558824f, 1.055556f, 0xFFFFFF, true},
          {S::Circle, 0.779412f, 0.472222f, 0.441176f, 0.833333f, 0xFFFFFF, true},
          {S::Capsule, 0.5f, 0.305556f, 0.941176f, 0.5f, 0xFFFFFF, true}}},
        {"boy",
         {{S::Rect, 0.4f, 0.1f, 0.12f, 0.2f, 0x2B3A67},
          {S::Rect, 0.6f, 0.1f, 0.12f, 0.2f, 0x2B3A67},
          {S::RoundedRect, 0.5f, 0.34f, 0.5f, 0.34f, 0x3F88C5, true, 0, 0.3f},
          {S::Circle, 0.5f, 0.7f, 0.42f, 0.4f, 0xF2C6A0},
          {S::Capsule, 0.5f, 0.87f, 0.4f, 0.12f, 0x5B3A1E},
          {S::Circle, 0.42f, 0.71f, 0.06f, 0.06f, 0x222222},
          {S::Circle, 0.58f, 0.71f, 0.06f, 0.06f, 0x222222},
          {S::Capsule, 0.5f, 0.61f, 0.14f, 0.04f, 0xB5544A}}},
        // The golden waffle, the one look of the wafer wherever it shows: a toasted rim, a
        // golden face and a grid of pockets, all tinted by the wafer chosen in the collection.
        {"wafer", WaferParts()},
        {"wafertinted", TintedWaferParts()},
        // The chocolate coat on the waffle's face, the life a first hit breaks off. Drawn on the
        // same box as the waffle.
        {"wafertop", WaferTopParts()},
        // The whole wafer, waffle and coat, for pictures of it in windows and on the title.
        {"waferwhole", Joined(WaferParts(), WaferTopParts())},
        // The wafer broken through at the end of a run: one dark jagged crack from side to side.
        {"wafercrack",
         {{S::Capsule, 0.130f, 0.490f, 0.288f, 0.07f, 0x2B160A, false, -38},
          {S::Capsule, 0.310f, 0.510f, 0.315f, 0.07f, 0x2B160A, false, 45},
          {S::Capsule, 0.490f, 0.500f, 0.329f, 0.07f, 0x2B160A, false, -48},
          {S::Capsule, 0.670f, 0.490f, 0.315f, 0.07f, 0x2B160A, false, 45},
          {S::Capsule, 0.860f, 0.515f, 0.299f, 0.07f, 0x2B160A, false, -33}}},
        {"chip",
         {{S::Circle, 0.5f, 0.5f, 1.0f, 0.9f, 0xF2C94C, true, -12},
          {S::Circle, 0.5f, 0.52f, 0.78f, 0.64f, 0xFBE38E, false, -12},
          {S::Capsule, 0.5f, 0.3f, 0.5f, 0.08f, 0xE0A82E, false, -12},
          {S::Circle, 0.33f, 0.58f, 0.09f, 0.09f, 0xC8921E},
          {S::Circle, 0.62f, 0.4f, 0.11f, 0.11f, 0xC8921E},
          {S::Circle, 0.68f, 0.64f, 0.08f, 0.08f, 0xC8921E}}},
        {"cookie",
         {{S::Circle, 0.5f, 0.5f, 1.0f, 1.0f, 0xC68642, true},
          {S::Circle, 0.3f, 0.62f, 0.14f, 0.14f, kChocolate},
          {S::Circle, 0.62f, 0.72f, 0.12f, 0.12f, kChocolate},
          {S::Circle, 0.7f, 0.4f, 0.15f, 0.15f, kChocolate},
          {S::Circle, 0.42f, 0.3f, 0.12f, 0.12f, kChocolate},
          {S::Circle, 0.5f, 0.5f, 0.1f, 0.1f, kChocolate}}},
        {"donut",
         {{S::Ring, 0.5f, 0.5f, 1.0f, 1.0f, kDough, false},
          {S::Ring, 0.5f, 0.5f, 0.92f, 0.92f, 0xF06292, true},
          {S::Capsule, 0.3f, 0.62f, 0.1f, 0.04f, 0xFFEB3B, false, 30},
          {S::Capsule, 0.68f, 0.7f, 0.1f, 0.04f, 0x4FC3F7, false, -40},
          {S::Capsule, 0.72f, 0.36f, 0.1f, 0.04f, 0xFFFFFF, false, 70},
          {S::Capsule, 0.34f, 0.3f, 0.1f, 0.04f, 0x81C784, false, -15}}},
        // A biscuit stick dipped in white chocolate with bright sprinkles: light on the dark
        // course, long and thin, unlike any round sweet.
        {"stick",
         {{S::Capsule, 0.5f, 0.5f, 1.0f, 1.0f, 0xFFF8E7, false},
          {S::Capsule, 0.5f, 0.5f, 0.74f, 0.95f, 0xE3A857, false},
          {S::Capsule, 0.5f, 0.6f, 0.82f, 0.74f, 0xFFF3E0, true},
          {S::Capsule, 0.36f, 0.84f, 0.14f, 0.035f, 0xE53935, false, 30},
          {S::Capsule, 0.62f, 0.74f, 0.14f, 0.035f, 0x1E88E5, false, -40},
          {S::Capsule, 0.4f, 0.62f, 0.14f, 0.035f, 0xFDD835, false, 60},
          {S::Capsule, 0.6f, 0.5f, 0.14f, 0.035f, 0x43A047, false, -20},
          {S::Capsule, 0.42f, 0.38f, 0.14f, 0.035f, 0xEC407A, false, 45}}},
        // A whole watermelon: a dark green oval with light stripes from end to end, so it never
        // reads as a round baked sweet.
        {"watermelon",
         {{S::Circle, 0.5f, 0.5f, 1.0f, 1.0f, 0x1B5E20, true},
          {S::Capsule, 0.5f, 0.5f, 0.9f, 0.1f, 0x7CC47F},
          {S::Capsule, 0.5f, 0.27f, 0.74f, 0.08f, 0x7CC47F, false, -6},
          {S::Capsule, 0.5f, 0.73f, 0.74f, 0.08f, 0x7CC47F, false, 6},
          {S::Capsule, 0.5f, 0.1f, 0.4f, 0.06f, 0x7CC47F, false, -10},
          {S::Capsule, 0.5f, 0.9f, 0.4f, 0.06f, 0x7CC47F, false, 10},
          {S::Circle, 0.28f, 0.66f, 0.22f, 0.12f, 0xC8E6C9, false, 20},
          {S::Rect, 0.99f, 0.5f, 0.05f, 0.1f, 0x6D4C41}}},
        {"wapple",
         {{S::Rect, 0.52f, 0.9f, 0.06f, 0.18f, 0x6D4C41, false, -10},
          {S::Diamond, 0.66f, 0.88f, 0.26f, 0.14f, kLeaf, false, 20},
          {S::Circle, 0.5f, 0.45f, 0.9f, 0.84f, 0xF2A93B, true},
          {S::Rect, 0.5f, 0.45f, 0.05f, 0.7f, 0xC67C1E},
          {S::Rect, 0.3f, 0.45f, 0.05f, 0.6f, 0xC67C1E},
          {S::Rect, 0.7f, 0.45f, 0.05f, 0.6f, 0xC67C1E},
          {S::Rect, 0.5f, 0.3f, 0.7f, 0.05f, 0xC67C1E},
          {S::Rect, 0.5f, 0.6f, 0.7f, 0.05f, 0xC67C1E}}},
        {"wapplex3",
         {{S::Circle, 0.5f, 0.45f, 0.66f, 0.66f, 0xC67C1E, true},  // the three in a cluster
          {S::Circle, 0.28f, 0.3f, 0.5f, 0.5f, 0xF2A93B, true},
          {S::Circle, 0.72f, 0.3f, 0.5f, 0.5f, 0xF2A93B, true},
          {S::Circle, 0.5f, 0.68f, 0.5f, 0.5f, 0xF2A93B, true},
          {S::Ring, 0.28f, 0.3f, 0.5f, 0.5f, 0xC67C1E},
          {S::Ring, 0.72f, 0.3f, 0.5f, 0.5f, 0xC67C1E},
          {S::Ring, 0.5f, 0.68f, 0.5f, 0.5f, 0xC67C1E},
          {S::Diamond, 0.62f, 0.95f, 0.18f, 0.1f, kLeaf, false, 20}}},
        {"cupcake",
         {{S::RoundedRect, 0.5f, 0.25f, 0.62f, 0.42f, 0xA0522D, false, 0, 0.15f},
          {S::Rect, 0.38f, 0.25f, 0.04f, 0.38f, 0x7A3B1A},
          {S::Rect, 0.5f, 0.25f, 0.04f, 0.38f, 0x7A3B1A},
          {S::Rect, 0.62f, 0.25f, 0.04f, 0.38f, 0x7A3B1A},
          {S::Capsule, 0.5f, 0.5f, 0.86f, 0.22f, 0xF8BBD0, true},
          {S::Circle, 0.5f, 0.66f, 0.62f, 0.36f, 0xF8BBD0, true},
          {S::Circle, 0.5f, 0.88f, 0.18f, 0.18f, 0xD32F2F}}},
        {"magnet",
         {{S::Circle, 0.5f, 0.42f, 0.5f, 0.64f, 0xFFE082},  // the pull between the poles
          {S::RoundedRect, 0.5f, 0.78f, 0.8f, 0.3f, 0xD32F2F, true, 0, 0.5f},
          {S::Rect, 0.22f, 0.48f, 0.24f, 0.6f, 0xD32F2F, true},
          {S::Rect, 0.78f, 0.48f, 0.24f, 0.6f, 0xD32F2F, true},
          {S::Rect, 0.22f, 0.12f, 0.24f, 0.2f, 0xCFD8DC},
          {S::Rect, 0.78f, 0.12f, 0.24f, 0.2f, 0xCFD8DC}}},
        {"shield",
         {{S::RoundedRect, 0.5f, 0.66f, 0.84f, 0.6f, 0x1E88E5, true, 0, 0.18f},
          {S::Triangle, 0.5f, 0.26f, 0.84f, 0.5f, 0x1E88E5, true, 180},
          {S::RoundedRect, 0.5f, 0.64f, 0.6f, 0.44f, 0x90CAF9, false, 0, 0.18f},
          {S::Triangle, 0.5f, 0.34f, 0.6f, 0.34f, 0x90CAF9, false, 180},
          {S::Star, 0.5f, 0.56f, 0.36f, 0.36f, 0xFFFFFF}}},
        // Two bright coins, the front one marked with a star: the doubler stands out on the
        // purple course.
        {"doubler",
         {{S::Circle, 0.35f, 0.5f, 0.7f, 0.7f, 0xFF4FD8, true},
          {S::Ring, 0.35f, 0.5f, 0.7f, 0.7f, 0xFFFFFF},
          {S::Circle, 0.65f, 0.5f, 0.7f, 0.7f, 0xFFB3F0, true},
          {S::Ring, 0.65f, 0.5f, 0.7f, 0.7f, 0xFFFFFF},
          {S::Star, 0.64f, 0.5f, 0.36f, 0.36f, 0xC2188B}}},
        {"lightspeed",
         {{S::Circle, 0.5f, 0.5f, 1.0f, 1.0f, 0xFF7043, true},
          {S::Capsule, 0.2f, 0.62f, 0.3f, 0.06f, 0xFFE0B2},
          {S::Capsule, 0.16f, 0.44f, 0.26f, 0.06f, 0xFFE0B2},
          {S::Triangle, 0.56f, 0.66f, 0.36f, 0.5f, 0xFFEB3B, false, 160},
          {S::Triangle, 0.46f, 0.36f, 0.36f, 0.5f, 0xFFEB3B, false, -20}}},
        {"choco",
         {{S::RoundedRect, 0.5f, 0.5f, 0.8f, 1.0f, 0x5D3A1A, true, 0, 0.12f},
          {S::RoundedRect, 0.33f, 0.78f, 0.26f, 0.24f, 0x7B4B24},
          {S::RoundedRect, 0.67f, 0.78f, 0.26f, 0.24f, 0x7B4B24},
          {S::RoundedRect, 0.33f, 0.5f, 0.26f, 0.24f, 0x7B4B24},
          {S::RoundedRect, 0.67f, 0.5f, 0.26f, 0.24f, 0x7B4B24},
          {S::RoundedRect, 0.33f, 0.22f, 0.26f, 0.24f, 0x7B4B24},
          {S::RoundedRect, 0.67f, 0.22f, 0.26f, 0.24f, 0x7B4B24}}},
        {"heart",
         {{S::Circle, 0.3f, 0.66f, 0.48f, 0.48f, 0xE53935, true},
          {S::Circle, 0.7f, 0.66f, 0.48f, 0.48f, 0xE53935, true},
          {S::Triangle, 0.5f, 0.36f, 0.94f, 0.66f, 0xE53935, true, 180},
          {S::Circle, 0.28f, 0.72f, 0.12f, 0.12f, 0xFFCDD2}}},
        {"wheel",
         {{S::Circle, 0.5f, 0.5f, 1.0f, 1.0f, 0xFFFFFF, true},
          {S::Diamond, 0.5f, 0.72f, 0.3f, 0.42f, 0xE53935},
          {S::Diamond, 0.72f, 0.5f, 0.42f, 0.3f, 0x43A047},
          {S::Diamond, 0.5f, 0.28f, 0.3f, 0.42f, 0x1E88E5},
          {S::Diamond, 0.28f, 0.5f, 0.42f, 0.3f, 0xFDD835},
          {S::Ring, 0.5f, 0.5f, 1.0f, 1.0f, 0xC99A2E},
          {S::Circle, 0.5f, 0.5f, 0.16f, 0.16f, 0xC99A2E}}},
        {"gift",
         {{S::Rect, 0.5f, 0.4f, 0.84f, 0.66f, 0xD81B60, true},
          {S::Rect, 0.5f, 0.4f, 0.16f, 0.66f, 0xFFD54F},
          {S::Rect, 0.5f, 0.5f, 0.84f, 0.1f, 0xFFD54F},
          {S::Circle, 0.38f, 0.82f, 0.24f, 0.2f, 0xFFD54F},
          {S::Circle, 0.62f, 0.82f, 0.24f, 0.2f, 0xFFD54F}}},
        {"trophy",
         {{S::Ring, 0.2f, 0.7f, 0.3f, 0.3f, kGold},
          {S::Ring, 0.8f, 0.7f, 0.3f, 0.3f, kGold},
          {S::RoundedRect, 0.5f, 0.68f, 0.56f, 0.5f, kGold, true, 0, 0.4f},
          {S::Rect, 0.5f, 0.32f, 0.12f, 0.26f, kGold, true},
          {S::RoundedRect, 0.5f, 0.12f, 0.5f, 0.14f, 0x8D6E63, false, 0, 0.3f},
          {S::Star, 0.5f, 0.7f, 0.24f, 0.24f, 0xFFF8E1}}},
        {"lock",
         {{S::Ring, 0.5f, 0.68f, 0.56f, 0.6f, 0x90A4AE},
          {S::RoundedRect, 0.5f, 0.32f, 0.8f, 0.56f, kGold, true, 0, 0.15f},
          {S::Circle, 0.5f, 0.36f, 0.14f, 0.14f, 0x5D4037},
          {S::Rect, 0.5f, 0.25f, 0.06f, 0.14f, 0x5D4037}}},
        {"star", {{S::Star, 0.5f, 0.5f, 1.0f, 1.0f, 0xFFC107, true}}},
    };
    return table;
}

}  // namespace

std::span<const LookPart> FindLook(std::string_view name) {
    for (const Entry& e : Table())
        if (e.name == name) return e.parts;
    return {};
}

std::span<const std::string_view> LookNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const Entry& e : Table()) out.push_back(e.name);
        return out;
    }();
    return names;
}

}  // namespace velmora
