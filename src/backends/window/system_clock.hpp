// The clocks of a window on this machine, as the pacer and the program read them: a monotonic
// clock in milliseconds and the local time of day. The page reads the browser's instead.
#pragma once

namespace fraktalas {

// Milliseconds of a monotonic clock, from an unspecified start.
double monotonicMilliseconds();
// Sleeps until the monotonic clock reads until (at once when it has passed).
void sleepUntilMilliseconds(double until);
// Local seconds since midnight, 0 <= s < 86400, as finely as the clock goes.
double localTimeOfDay();

}  // namespace fraktalas
