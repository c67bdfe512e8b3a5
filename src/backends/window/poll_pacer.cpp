#include "backends/window/poll_pacer.hpp"

#include <algorithm>

namespace fraktalas {

PollPacer::Clock::time_point PollPacer::readyAt(PollKind kind, Clock::time_point now) {
  if (kind == PollKind::keepAlive) return now;
  Clock::time_point ready = now;
  if (kind == PollKind::mouse) {
    // Spaced from the planned time of the last reading, so that an overslept pause is made up.
    if (lastMouse_) ready = std::max(now, *lastMouse_ + mouseInterval);
    lastMouse_ = ready;
  } else if (lastKind_ == kind && lastRepeat_) {
    ready = std::max(now, *lastRepeat_ + repeatInterval);
  }
  lastRepeat_ = ready;
  lastKind_ = kind;
  return ready;
}

}  // namespace fraktalas
