/*
 * Feeds the program's readings from one of two sources, a script or the person's events. A call of
 * read takes what a poll needs; pointer and takeKey then return what it left. While player_ holds
 * a script, pointer, button and key events are dropped; once a reading finds it exhausted,
 * useUpScript switches over for good.
 */
#include "backends/window/window_input.hpp"

#include <utility>

namespace fraktalas {

WindowInput::WindowInput(std::optional<Script> script, std::function<void()> scriptUsedUp)
    : scriptUsedUp_(std::move(scriptUsedUp)) {
  if (script) player_.emplace(std::move(*script));
}

void WindowInput::pointerMoved(view::Point at) {
  if (!scriptActive()) live_ = at;
}

void WindowInput::buttonPressed(view::Point at, int mask) {
  if (scriptActive()) return;
  live_ = at;
  buttons_.press(mask);
}

void WindowInput::buttonReleased(view::Point at, int mask) {
  if (scriptActive()) return;
  live_ = at;
  buttons_.release(mask);
}

void WindowInput::keyTyped(const std::string& key) {
  if (!scriptActive()) keys_.push(key);
}

void WindowInput::read(PollKind kind) {
  if (kind == PollKind::mouse) readMouse();
  if (kind == PollKind::key) readScriptKeys();
}

bool WindowInput::takeBreakRequest() { return std::exchange(breakRequested_, false); }

std::optional<view::Point> WindowInput::shownPointer() const {
  return pointerShown_ ? std::optional(live_) : std::nullopt;
}

void WindowInput::readMouse() {
  if (scriptActive()) {
    if (player_->onMouseReading()) {
      handOverScript();
      live_ = {player_->x(), player_->y()};
      reading_ = {live_.x, live_.y, player_->buttons()};
      return;
    }
    // Goes on to the person's reading below, so this poll still gets one, at the point the script
    // left.
    useUpScript();
  }
  reading_ = {live_.x, live_.y, buttons_.read()};
}

void WindowInput::readScriptKeys() {
  // Keys still pending are taken first; the script is asked for more only when the buffer is
  // empty.
  if (!scriptActive() || !keys_.empty()) return;
  if (player_->onEmptyKeyReading()) {
    handOverScript();
  } else {
    useUpScript();
  }
}

void WindowInput::handOverScript() {
  for (const std::string& key : player_->takeKeys()) keys_.push(key);
  if (player_->takeBreak()) breakRequested_ = true;
}

// The one rule for a script's end, whichever reading found it: the person takes over with no
// button counted as pressed, and the back end is told.
void WindowInput::useUpScript() {
  // Reset before the callback, which therefore already finds scriptActive() false.
  player_.reset();
  buttons_.clear();
  if (scriptUsedUp_) scriptUsedUp_();
}

}  // namespace fraktalas
