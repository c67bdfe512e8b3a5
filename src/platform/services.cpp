/*
 * Funnels the mouse, key and clock readings through poll(), which pumps the back end before a
 * value is taken from it, then looks for a break and last runs the between-polls work. Line input
 * sits on top of readKey and draws its own cursor by printing glyphs into the screen. A run ends
 * by an exception thrown from endRun, so a poll may not return to its caller.
 */
#include "platform/services.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/bit_copy.hpp"
#include "platform/key_codes.hpp"
#include "platform/run_ended.hpp"

namespace fraktalas {

namespace {

constexpr std::size_t maxInputLength = 255;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number as typed: optional spaces, sign, digits with an optional fraction and exponent,
// optional spaces. Nothing else may be on the line.
std::optional<double> parseNumber(const std::string& line) {
  std::size_t i = 0;
  const auto skipSpaces = [&] {
    while (i < line.size() && line[i] == ' ') ++i;
  };
  const auto skipDigits = [&] {
    const std::size_t start = i;
    while (i < line.size() && isDigit(line[i])) ++i;
    return i - start;
  };
  skipSpaces();
  const std::size_t start = i;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  std::size_t digits = skipDigits();
  if (i < line.size() && line[i] == '.') {
    ++i;
    digits += skipDigits();
  }
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." and an empty
  // line do not.
  if (digits == 0) return std::nullopt;
  std::string number = line.substr(start, i - start);
  if (i < line.size() && (line[i] == 'e' || line[i] == 'E' || line[i] == 'd' || line[i] == 'D')) {
    const std::size_t mark = i++;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
    if (skipDigits() == 0) return std::nullopt;
    // strtod knows no 'd' exponent, so the mark is rewritten: "1D3" becomes "1e3" and gives 1000.
    number += 'e' + line.substr(mark + 1, i - mark - 1);
  }
  skipSpaces();
  if (i != line.size()) return std::nullopt;
  return std::strtod(number.c_str(), nullptr);
}

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Services::Services(Screen& screen, Backend& backend) : screen_(screen), backend_(backend) {}

// Work that polls in its turn still pumps and checks for a break, but the flag keeps it from
// starting itself again.
void Services::poll(PollKind kind) {
  backend_.pump(kind, pointerShown());
  checkBreak();
  if (betweenPolls_ && !inBetweenPolls_) {
    inBetweenPolls_ = true;
    betweenPolls_();
    inBetweenPolls_ = false;
  }
}

void Services::checkBreak() {
  if (backend_.takeBreakRequest() && !inBreak_) breakSequence();
}

void Services::breakSequence() {
  // Stays set, as the sequence ends in a throw; a watcher that polls cannot start a second
  // sequence.
  inBreak_ = true;
  if (screen_.textColumn() != 1) screen_.printText("", true);
  screen_.printText("*Break*", true);
  screen_.printText("Hit any key to return to system", false);
  if (breakWatcher_) breakWatcher_();
  // Any key ends it; so does a second Ctrl+Break.
  for (;;) {
    // Pumps directly instead of through poll(), so no between-polls work runs behind the break's
    // text.
    backend_.pump(PollKind::key, pointerShown());
    if (backend_.takeBreakRequest() || !backend_.takeKey().empty()) break;
  }
  endRun();
}

void Services::mouseReset() { cursorCounter_ = -1; }

void Services::mouseShow() {
  if (cursorCounter_ < 0) ++cursorCounter_;
}

// Hides nest: two from 0 give -2, and two shows are then needed before the pointer is drawn again.
void Services::mouseHide() {
  if (cursorCounter_ > minCursorCounter) --cursorCounter_;
}

void Services::mouseStatus(float& buttons, float& x, float& y) {
  poll(PollKind::mouse);
  const PointerState p = backend_.pointer();
  buttons = static_cast<float>(p.buttons);
  x = static_cast<float>(p.x);
  y = static_cast<float>(p.y);
}

void Services::waitForClick(float& buttons, float& x, float& y, std::string& key) {
  do {
    // Repeated on each pass, so a pointer hidden several times over climbs back to 0 while
    // waiting.
    mouseShow();
    mouseStatus(buttons, x, y);
    key = readKey();
  } while (key.empty() && buttons == 0);
  const float b = buttons;
  // If a key ended the first loop, this one runs once and leaves even with a button still down.
  do {
    mouseShow();
    mouseStatus(buttons, x, y);
  } while (buttons != 0 && key.empty());
  buttons = b;
}

std::string Services::readKey() {
  poll(PollKind::key);
  std::string key = backend_.takeKey();
  if (key.empty() && outsideWatch_ && outsideWatch_()) key = keys::outsideEvent;
  return key;
}

float Services::timerSeconds() {
  poll(PollKind::clock);
  // One second after midnight is 18.2065 ticks, cut to 18; 18 / 18.2065 is 0.9887, returned as
  // 0.99.
  const double ticks = std::floor(backend_.secondsSinceMidnight() * clockTicksPerSecond);
  return static_cast<float>(std::nearbyint(ticks / clockTicksPerSecond * 100) / 100);
}

std::string Services::timeOfDay() {
  poll(PollKind::clock);
  long seconds = std::lround(std::nearbyint(backend_.secondsSinceMidnight()));
  // 86399.6 has been rounded to 86400, which wraps to 00:00:00 here instead of showing 24:00:00.
  seconds = ((seconds % 86400) + 86400) % 86400;
  char text[9];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

// Takes the bits, not the value: 0.25 and 0.5 would both convert to 0 and give one sequence.
void Services::seedRandom(float seed) { random_.seed(bitCopy<std::uint32_t>(seed)); }

std::int16_t Services::inputInteger(std::string_view prompt) {
  for (;;) {
    bool wrapped = false;
    for (const char c : prompt) wrapped = printCell(c);
    const std::optional<double> number = parseNumber(readLine(wrapped));
    if (number) {
      const double rounded = std::nearbyint(*number);
      // The range is tested after rounding and before the cast, which is undefined outside it:
      // -32768.5 rounds to -32768 and passes, 32767.5 becomes 32768 and overflows, as does an
      // infinity from "1e999".
      if (rounded >= -32768 && rounded <= 32767) return static_cast<std::int16_t>(rounded);
      screen_.printText("Overflow", true);
    } else {
      screen_.printText("", true);
    }
    screen_.printText("Redo from start", true);
  }
}

std::string Services::readLine(bool wrapped) {
  std::string line;
  showInputCursor('_');
  for (;;) {
    const std::string key = readKey();
    // Skips both the empty string of a reading without a key and the longer strings of special
    // keys.
    if (key.size() != 1) continue;
    const char c = key[0];
    if (c == keys::enter) {
      showInputCursor(' ');
      if (!wrapped) screen_.printText("", true);
      return line;
    }
    if (c == keys::backspace) {
      // Nothing typed is left, so stepping back would eat into the prompt.
      if (line.empty()) continue;
      line.pop_back();
      // The underscore must be blanked before the cursor moves, or it would stay behind; the new
      // one then covers the deleted character.
      showInputCursor(' ');
      stepTextCursorBack();
      showInputCursor('_');
      // The cursor has left the start of the fresh row, so Enter has to print a line end again.
      wrapped = false;
    } else if (c >= ' ' && c <= '~' && line.size() < maxInputLength) {
      line += c;
      wrapped = printCell(c);
      showInputCursor('_');
    }
  }
}

bool Services::printCell(char c) {
  // Read before printing: a character put in the column before the last also leaves the cursor in
  // the last one, without having filled it.
  const bool fromLastColumn = screen_.textColumn() == Screen::textColumns;
  screen_.printText(std::string_view(&c, 1), false);
  // A character in the last column leaves the cursor there until the next one; move on now, so
  // that the input cursor shows where the next character goes.
  if (!fromLastColumn || screen_.textColumn() != Screen::textColumns) return false;
  screen_.printText("", true);
  return true;
}

void Services::showInputCursor(char glyph) {
  const int row = screen_.textRow();
  const int column = screen_.textColumn();
  screen_.printText(std::string_view(&glyph, 1), false);
  screen_.setTextCursor(row, column);
}

void Services::stepTextCursorBack() {
  const int row = screen_.textRow();
  const int column = screen_.textColumn();
  if (column > 1)
    screen_.setTextCursor(row, column - 1);
  else if (row > 1)
    screen_.setTextCursor(row - 1, Screen::textColumns);
}

void Services::keepAlive() {
  // Only every 1000th call goes on to read the clock; the others cost an increment and a test.
  if (++keepAliveCalls_ % keepAliveStride != 0) return;
  keepAliveWhileWaiting();
}

void Services::keepAliveWhileWaiting() {
  const double now = steadySeconds();
  if (now - lastKeepAlive_ < keepAliveInterval) return;
  lastKeepAlive_ = now;
  poll(PollKind::keepAlive);
}

void Services::paceDrawing(double seconds) {
  backend_.presentNow(pointerShown());
  backend_.sleepFor(seconds);
  checkBreak();
}

void Services::setTitle(const std::string& text) { backend_.setTitle(text); }

void Services::endRun(int exitCode) { throw RunEnded{exitCode, {}}; }

}  // namespace fraktalas
