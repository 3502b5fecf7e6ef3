#pragma once
// The game's one seedable random source. Whole-number draws take a lower bound (included) and an
// upper bound (excluded). Tests can script the next results of Range(int, int).
#include <cstdint>
#include <deque>
#include <random>

namespace velmora {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }

    // lo included, hi excluded; returns lo when hi <= lo.
    int32_t Range(int32_t lo, int32_t hi);
    // lo and hi both included.
    float Range(float lo, float hi);
    // In [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    // The next whole-number draws return these values (each clamped to its draw's range).
    void Script(std::initializer_list<int32_t> values) { scripted_.insert(scripted_.end(), values); }
    void ClearScript() { scripted_.clear(); }

private:
    std::mt19937_64 engine_;
    std::deque<int32_t> scripted_;
};

}  // namespace velmora
