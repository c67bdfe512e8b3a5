// The pace of the program's busy waits in the window and in the page. The program polls without
// pause; here a loop that reads the mouse gets one reading every 2 ms (about 500 passes a second
// on any machine), a loop that reads only the clock or only the keyboard one reading a
// millisecond, and the picture is shown at most 60 times a second. Times are milliseconds of a
// monotonic clock. Readings are planned on a fixed schedule: those that fell due while the caller
// could not poll (a sleep that overran, the page's browser taking its turn) are made at once
// afterwards, up to a backlog of maxLag; beyond that the schedule starts again from now, so that
// a page that was hidden does not race afterwards.
#pragma once

#include <optional>

#include "platform/backend.hpp"

namespace fraktalas {

class PollPacer {
 public:
  static constexpr double mouseInterval = 2;
  static constexpr double repeatInterval = 1;
  static constexpr double frameInterval = 1000.0 / 60;

  // maxLag 0: a reading that is late goes ahead at once, and the next is planned from it.
  explicit PollPacer(double maxLag = 0) : maxLag_(maxLag) {}

  // The planned time of a poll of this kind asked for at now: when it lies ahead, the caller
  // waits until then; otherwise the poll goes ahead at once. Counts the poll as made.
  double readyAt(PollKind kind, double now);

  bool frameDue(double now) const { return !lastFrame_ || now - *lastFrame_ >= frameInterval; }
  void framePresented(double now) { lastFrame_ = now; }
  // The next frame is due at once, as if none had been shown.
  void frameSlotFreed() { lastFrame_.reset(); }

 private:
  double planned(std::optional<double> last, double interval, double now) const;

  double maxLag_;
  std::optional<double> lastMouse_;
  std::optional<double> lastRepeat_;
  std::optional<PollKind> lastKind_;
  std::optional<double> lastFrame_;
};

// How long a sleep the program asks for lasts, in milliseconds: nothing for none or a negative
// one, at most an hour.
double sleepMilliseconds(double seconds);

}  // namespace fraktalas
