/*
 * Spaces polls by adding an interval to the previous planned time, so late readings are caught up
 * until the lag passes maxLag.
 */
#include "backends/web/web_pacer.hpp"

namespace fraktalas {

double WebPacer::planned(std::optional<double> last, double interval, double now) {
  if (!last) return now;
  double next = *last + interval;
  // Last 1000, interval 2: at 1100 the plan is 1002, already due; at 1300 it restarts at 1300.
  return next < now - maxLag ? now : next;
}

double WebPacer::readyAt(PollKind kind, double now) {
  if (kind == PollKind::keepAlive) return now;
  double ready = now;
  if (kind == PollKind::mouse) {
    ready = planned(lastMouse_, mouseInterval, now);
    lastMouse_ = ready;
  } else if (lastKind_ == kind) {
    ready = planned(lastRepeat_, repeatInterval, now);
  }
  lastRepeat_ = ready;
  lastKind_ = kind;
  return ready;
}

}  // namespace fraktalas
