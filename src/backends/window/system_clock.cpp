/*
 * Reads the machine's clocks as doubles and sleeps on the monotonic one. monotonicMilliseconds and
 * sleepUntilMilliseconds count from the same start, so a reading plus a delay is a valid time to
 * sleep until.
 */
#include "backends/window/system_clock.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace fraktalas {
namespace {

using Monotonic = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

}  // namespace

double monotonicMilliseconds() { return Milliseconds(Monotonic::now().time_since_epoch()).count(); }

void sleepUntilMilliseconds(double until) {
  Monotonic::time_point at(std::chrono::duration_cast<Monotonic::duration>(Milliseconds(until)));
  if (at > Monotonic::now()) std::this_thread::sleep_until(at);
}

// Read as seconds and nanoseconds: std::chrono::system_clock's one count of nanoseconds overflows
// after the year 2262.
double localTimeOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // Both limits keep the result under 86400: a leap second 60 counts as 59, and the last value of
  // a day is 86399 + 0.999999.
  const double sub = std::clamp(now.tv_nsec / 1e9, 0.0, 0.999999);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + std::min(local.tm_sec, 59) + sub;
}

}  // namespace fraktalas
