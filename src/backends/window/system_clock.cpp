/*
 * Reads the steady clock for pacing and the system clock for the time of day; the two are never
 * mixed.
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

double localTimeOfDay() {
  auto now = std::chrono::system_clock::now();
  std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  std::chrono::duration<double> fraction = now - std::chrono::system_clock::from_time_t(whole);
  // to_time_t may round up, which would make the fraction negative.
  double sub = std::clamp(fraction.count(), 0.0, 0.999999);
  // A leap second's 60 counts as 59, so the largest result is 86399.999999, still below 86400.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + std::min(local.tm_sec, 59) + sub;
}

}  // namespace fraktalas
