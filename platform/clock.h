#pragma once

#include <QtGlobal>

namespace platform {

// The program's one notion of time. Waits are timed on the monotonic reading,
// so a wait across midnight or a change of the system clock still ends when
// its length has passed; the time of day is only for reseeding and showing.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start; never goes back.
    virtual double monotonicSeconds() const = 0;
    // Seconds since midnight, as the desktop's clock reads them.
    virtual float secondsSinceMidnight() const = 0;
    // A fast-changing reading that reseeding mixes into the random generator.
    virtual quint64 highResolutionTicks() const = 0;
};

}  // namespace platform
