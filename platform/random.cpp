#include "random.h"

#include <cmath>

namespace platform {
namespace {

quint64 mix(quint64 z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

float Random::next()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    // 24 random bits make every float in [0, 1) with a step of 2^-24 equally likely.
    return float(mix(state_) >> 40) * (1.0f / 16777216.0f);
}

void Random::reseed(quint64 reading)
{
    state_ = mix(state_ ^ mix(reading + 0x632BE59BD9B4E019ULL));
}

int drawIndex(float r, int count, int first)
{
    return int(std::floor(double(r) * double(count) + double(first)));
}

int colourDraw(float r, int count)
{
    return int(std::nearbyint(double(r) * double(count)));
}

}  // namespace platform
