#pragma once
// The game's own uniform draws from a 64-bit generator. The standard library's distributions are
// free to turn the same generator output into different numbers on each standard library, so a
// seed would mean one run here and another in the browser; these are written out, so a seed means
// the same run on every build. The generator itself (std::mt19937_64) is fixed to the bit by the
// language, so it is kept.
#include <cstdint>
#include <limits>

namespace velmora {

// A whole number in [lo, hi], both included, without bias: draws below the threshold that would
// make the low values more likely are thrown away and drawn again.
template <class Generator>
int64_t UniformInt(Generator& generator, int64_t lo, int64_t hi) {
    static_assert(Generator::min() == 0 && Generator::max() == std::numeric_limits<uint64_t>::max(),
                  "a generator of whole 64-bit words");
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
    uint64_t word = generator();
    if (span != 0) {  // zero: every 64-bit word is a value of its own
        const uint64_t threshold = (0 - span) % span;
        while (word < threshold) word = generator();
        word %= span;
    }
    return static_cast<int64_t>(static_cast<uint64_t>(lo) + word);
}

// A real number in [0, 1) from the top 53 bits of one draw, every value a multiple of 2^-53.
template <class Generator>
double UniformUnit(Generator& generator) {
    static_assert(Generator::min() == 0 && Generator::max() == std::numeric_limits<uint64_t>::max(),
                  "a generator of whole 64-bit words");
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

}  // namespace velmora
