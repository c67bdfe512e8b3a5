// The operations that the program calls by name for the mouse, the keyboard, the clock, the
// random generator and integer input, written once over a Screen and a Backend. Every poll
// (mouseStatus, readKey, timerSeconds, timeOfDay) passes through the back end (events,
// presentation, pacing) and then checks for Ctrl+Break. A break prints "*Break*" on a line of its
// own, then "Hit any key to return to system", waits for a key (or a second break) and ends the
// run with exit code 0.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.hpp"
#include "platform/exit_codes.hpp"
#include "platform/random_units.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

// The clock that timerSeconds reads advances this many times a second.
inline constexpr double clockTicksPerSecond = 18.2065;

class Services {
 public:
  Services(Screen& screen, Backend& backend);

  // Mouse driver: reset hides the pointer (counter -1); show raises the counter at most to 0;
  // the pointer is drawn while the counter is 0.
  void mouseReset();
  void mouseShow();
  void mouseHide();
  void mouseStatus(float& buttons, float& x, float& y);
  int cursorCounter() const { return cursorCounter_; }
  bool pointerShown() const { return cursorCounter_ == 0; }

  // Waits for a key or a button and, for a button, its release; buttons are those seen when the
  // wait ended, x and y the position at the release.
  void waitForClick(float& buttons, float& x, float& y, std::string& key);

  // Never waits: "" if no key, one character, or "\0" + scan code for a special key.
  std::string readKey();
  // A wait for a key may end for something from outside the keyboard too: while a watch is set,
  // readKey asks it whenever no key waits, and gives keys::outsideEvent when it answers true. It
  // is asked without a poll of its own, so the clock and the pacing stay as they are.
  void watchOutside(std::function<bool()> watch) { outsideWatch_ = std::move(watch); }
  void stopWatchingOutside() { outsideWatch_ = nullptr; }
  // The back end's file chooser (nullptr where there is none) and files dropped on the window.
  FileChooser* fileChooser() { return backend_.fileChooser(); }
  std::optional<std::string> takeDroppedFile() { return backend_.takeDroppedFile(); }

  // Seconds since midnight in hundredths, advancing in clock ticks of 1/18.2065 s (the clock
  // time rounded down to a whole tick).
  float timerSeconds();
  // "HH:MM:SS", to the nearest second.
  std::string timeOfDay();

  // Same seed, same sequence (RandomUnits seeded with the seed's bit pattern).
  void seedRandom(float seed);
  float randomUnit() { return random_.next(); }  // inline: the editor's grid takes thousands
  // A colour 1..15 from the next random value: round(randomUnit x 14 + 1), halves to even, so 1
  // and 15 come up half as often as the others.
  int randomColour() { return static_cast<int>(roundHalfEven(double{randomUnit()} * 14 + 1)); }

  // Prints the prompt as it is, reads a line of at most 255 characters with echo and an
  // underscore cursor (Backspace edits, Enter ends the line; other keys are ignored). A number
  // (spaces, sign, digits, fraction, exponent) is rounded half to even. No number: a line end,
  // "Redo from start", a line end and the prompt again; beyond -32768..32767 "Overflow" is
  // printed on the line that is otherwise left empty.
  std::int16_t inputInteger(std::string_view prompt);

  // For long computations that read no input: lets the back end keep the window alive (and
  // Ctrl+Break work) every few milliseconds of work. Cheap enough to call in inner loops.
  void keepAlive();
  // keepAlive for a wait that calls it only every millisecond or so: looks at the clock on every
  // call, and pumps when keepAlive would.
  void keepAliveWhileWaiting();

  // Shows the screen now and waits: paces drawing that polls nothing, like the closing wipe.
  void paceDrawing(double seconds);

  // Work of the program's own after every poll (none: nothing), never within itself: what does
  // not wait for input, such as the title and the strip of an export that has finished.
  void setBetweenPolls(std::function<void()> work) { betweenPolls_ = std::move(work); }

  // The window's title and the status strip (see Backend::setTitle and setStatus).
  void setTitle(const std::string& text);
  void setStatus(const StatusText& status) { backend_.setStatus(status); }
  bool showsStatus() const { return backend_.showsStatus(); }
  ViewPanel* viewPanel() { return backend_.viewPanel(); }

  // Told as the break's screen is up, before it waits for the key that ends the run.
  void watchBreak(std::function<void()> watcher) { breakWatcher_ = std::move(watcher); }

  // Ends the run with the given exit code (throws RunEnded).
  [[noreturn]] void endRun(int exitCode = exitSuccess);

 private:
  static constexpr int minCursorCounter = -32768;
  static constexpr unsigned keepAliveStride = 1000;   // calls between looks at the clock
  static constexpr double keepAliveInterval = 0.005;  // seconds between pumps

  void poll(PollKind kind);
  void checkBreak();
  // Prints "*Break*" and "Hit any key to return to system", waits for a key, ends the run.
  [[noreturn]] void breakSequence();
  // Reads a line with echo at the text cursor; Backspace edits, Enter ends it with a line end
  // (none when the cursor has just wrapped to a new row).
  std::string readLine(bool wrapped);
  // Prints one character; true when it filled the last column and the cursor went on to the next
  // row.
  bool printCell(char c);
  // Draws the glyph in the cell under the text cursor without moving the cursor.
  void showInputCursor(char glyph);
  void stepTextCursorBack();

  Screen& screen_;
  Backend& backend_;
  int cursorCounter_ = -1;
  RandomUnits random_;
  unsigned keepAliveCalls_ = 0;
  double lastKeepAlive_ = 0;
  bool inBreak_ = false;
  std::function<void()> betweenPolls_;
  bool inBetweenPolls_ = false;
  std::function<bool()> outsideWatch_;
  std::function<void()> breakWatcher_;
};

}  // namespace fraktalas
