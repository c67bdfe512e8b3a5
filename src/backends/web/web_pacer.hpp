// The pace of the program's busy waits in the page. As in the window, a loop that reads the
// mouse gets about 500 readings a second and a loop that reads only the clock or only the
// keyboard about 1000; but the page may give the browser its turn only now and then (once an
// animation frame, or later when the browser is busy), so the readings are planned on a fixed
// schedule and those that fell due while the browser had its turn are made at once on return.
// A backlog beyond maxLag is dropped, so a page that was hidden does not race afterwards.
// Times are milliseconds of a monotonic clock.
#pragma once

#include <optional>

#include "platform/backend.hpp"

namespace fraktalas {

class WebPacer {
 public:
  static constexpr double mouseInterval = 2;
  static constexpr double repeatInterval = 1;
  static constexpr double frameInterval = 1000.0 / 60;
  static constexpr double maxLag = 250;

  // The planned time of a poll of this kind asked for at now: when it lies ahead, the page waits
  // until then; otherwise the poll goes ahead at once. Counts the poll as made.
  double readyAt(PollKind kind, double now);

 private:
  static double planned(std::optional<double> last, double interval, double now);

  std::optional<double> lastMouse_;
  std::optional<double> lastRepeat_;
  std::optional<PollKind> lastKind_;
};

}  // namespace fraktalas
