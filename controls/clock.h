#pragma once

// The seam through which a window reads the time its timers measure. The program reads a
// steady clock; tests and scripts move a clock of their own, so a whole timed test runs in
// no time at all and every tick falls where they say.

#include <chrono>
#include <cmath>

namespace controls {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds from a fixed moment; never goes back.
    virtual double Seconds() const = 0;
};

// The program's clock: steady, so that a test across midnight or a change of the system
// time keeps its pace.
class SteadyClock final : public Clock {
public:
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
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
