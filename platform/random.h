#pragma once

#include <QtGlobal>

namespace platform {

// The program's one pseudo-random generator: uniform single-precision numbers
// in [0, 1). Reseeding mixes a reading into the current state, so two reseeds
// from the same reading still lead to different numbers.
class Random {
public:
    static constexpr quint64 kStartState = 0x2545F4914F6CDD1DULL;

    explicit Random(quint64 state = kStartState) : state_(state) {}

    float next();
    void reseed(quint64 reading);

private:
    quint64 state_;
};

// floor(r * count + first), formed in double precision so that the largest r
// below 1 still gives first + count - 1.
int drawIndex(float r, int count, int first = 0);

// The integer nearest to r * count, a tie going to the even integer: 0 and
// count come half as often as each value between.
int colourDraw(float r, int count);

}  // namespace platform
