// The C runtime's classic pseudo-random generator, so that a seed gives the
// sequence the program always got: next = next * 1103515245 + 12345, and each
// value is (next / 65536) % 32768.
#pragma once

#include <cstdint>

namespace platform::dos {

class Random {
public:
    void seed(unsigned seed) { next_ = seed; }
    int next() {
        next_ = next_ * 1103515245u + 12345u;
        return static_cast<int>((next_ / 65536u) % 32768u);
    }

private:
    uint32_t next_ = 1;
};

// The task's generator.
Random& random();

}  // namespace platform::dos
