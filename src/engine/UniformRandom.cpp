#include "engine/UniformRandom.h"

#include <cstdint>

namespace uniformrandom {

namespace {
// A 24-bit linear congruential sequence, the classic generator of BASIC
// run times: x' = (1140671485 x + 12820163) mod 2^24, starting at 327680.
constexpr uint32_t StartState = 327680;
uint32_t state = StartState;
} // namespace

float next()
{
    state = (state * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(state) / 16777216.0f;
}

void restart()
{
    state = StartState;
}

} // namespace uniformrandom
