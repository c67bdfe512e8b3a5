/*
 * Turns the kind and time of each poll into a planned time, and bounds the length of a sleep.
 */
#include "backends/window/poll_pacer.hpp"

#include <algorithm>

namespace fraktalas {

double PollPacer::planned(std::optional<double> last, double interval, double now) const {
  if (!last) return now;
  double next = *last + interval;
  return next < now - maxLag_ ? now : next;
}

double PollPacer::readyAt(PollKind kind, double now) {
  if (kind == PollKind::keepAlive) return now;
  double ready = now;
  if (kind == PollKind::mouse) {
    ready = planned(lastMouse_, mouseInterval, now);
    // Stores the planned time, not now: within maxLag a late poll leaves the later ones on
    // schedule.
    lastMouse_ = ready;
  } else if (lastKind_ == kind) {
    ready = planned(lastRepeat_, repeatInterval, now);
  }
  lastRepeat_ = ready;
  lastKind_ = kind;
  return ready;
}

double sleepMilliseconds(double seconds) {
  constexpr double longest = 3600.0 * 1000;
  // A NaN fails the comparison as well and gives 0.
  return seconds > 0 ? std::min(seconds * 1000, longest) : 0.0;
}

}  // namespace fraktalas
