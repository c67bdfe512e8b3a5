// The pace of the program's busy waits in the window. The program polls without pause; here a
// loop that reads the mouse gets one reading every 2 ms (about 500 passes a second on any
// machine), a loop that reads only the clock or only the keyboard one reading a millisecond, and
// the picture is shown at most 60 times a second.
#pragma once

#include <chrono>
#include <optional>

#include "platform/backend.hpp"

namespace fraktalas {

class PollPacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration mouseInterval = std::chrono::milliseconds(2);
  static constexpr Clock::duration repeatInterval = std::chrono::milliseconds(1);
  static constexpr Clock::duration frameInterval = std::chrono::microseconds(16667);

  // The time at which a poll of this kind, asked for at now, may go ahead; the caller sleeps
  // until then. Counts the poll as made.
  Clock::time_point readyAt(PollKind kind, Clock::time_point now);

  bool frameDue(Clock::time_point now) const {
    return !lastFrame_ || now - *lastFrame_ >= frameInterval;
  }
  void framePresented(Clock::time_point now) { lastFrame_ = now; }
  // The next frame is due at once, as if none had been shown.
  void frameSlotFreed() { lastFrame_.reset(); }

 private:
  std::optional<Clock::time_point> lastMouse_;
  std::optional<Clock::time_point> lastRepeat_;
  std::optional<PollKind> lastKind_;
  std::optional<Clock::time_point> lastFrame_;
};

}  // namespace fraktalas
