#pragma once

// The seam through which a window reads the time its timers measure. The program reads a
// steady clock; tests and scripts move a clock of their own, so a whole timed test runs in
// no time at all and every tick falls where they say.

#include <cmath>

namespace controls {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds from a fixed moment; never goes back.
    virtual double Seconds() const = 0;
};

// A clock that stands still until it is moved on. It counts whole microseconds, so that
// many small moves add up to exactly their sum.
class ManualClock final : public Clock {
public:
    double Seconds() const override { return static_cast<double>(microseconds_) / 1e6; }
    void Advance(double seconds) { microseconds_ += std::llround(seconds * 1e6); }

private:
    long long microseconds_ = 0;
};

}  // namespace controls
