#pragma once
// One seedable generator for the whole game, so a headless run with a seed repeats exactly.
// The distributions are our own (the standard library's differ between implementations).
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { reseed(seed); }
    void reseed(uint64_t seed);
    uint64_t next_u64();
    // Integer in [lo, hi); returns lo when the range is empty.
    int range(int lo, int hi);
    // Float in [lo, hi], both ends included.
    float range(float lo, float hi);
    float value01(); // [0, 1]

private:
    uint64_t s_[4]{};
};

Random& random();

} // namespace engine
