// The mouse buttons as the program's readings see them in the window. A press shows in at least
// one reading even when it was let go before that reading came: a real click can be shorter than
// the gap between two readings (the palette animation reads the mouse once a clock tick, 55 ms),
// and would otherwise be lost.
#pragma once

namespace fraktalas {

class ButtonLatch {
 public:
  void press(int mask) {
    held_ |= mask;
    pressedSinceReading_ |= mask;
  }
  void release(int mask) { held_ &= ~mask; }
  void clear() { held_ = pressedSinceReading_ = 0; }

  // The buttons of one reading: those held now and those pressed since the last reading.
  int read() {
    const int buttons = held_ | pressedSinceReading_;
    pressedSinceReading_ = 0;
    return buttons;
  }

 private:
  int held_ = 0;
  int pressedSinceReading_ = 0;
};

}  // namespace fraktalas
