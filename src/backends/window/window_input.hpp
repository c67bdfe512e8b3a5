// The input that the window and the page share: the pointer and the buttons as the person's
// events leave them, the keys typed, the break request, and a script that drives all of these
// until it is used up; then the person takes over, the pointer where the script left it. A back
// end hands its translated events in; the program's readings are taken here.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backends/script/script.hpp"
#include "backends/window/button_latch.hpp"
#include "backends/window/window_view.hpp"
#include "platform/backend.hpp"
#include "platform/key_buffer.hpp"

namespace fraktalas {

class WindowInput {
 public:
  // scriptUsedUp, if given, is told once when the script runs out.
  explicit WindowInput(std::optional<Script> script = std::nullopt, std::function<void()> scriptUsedUp = {});

  bool scriptActive() const { return player_.has_value(); }

  // The person's events; while a script plays they are ignored, so that nothing disturbs it.
  void pointerMoved(view::Point at);
  void buttonPressed(view::Point at, int mask);
  void buttonReleased(view::Point at, int mask);
  void keyTyped(const std::string& key);
  // Ctrl+Break is taken even while a script plays.
  void breakPressed() { breakRequested_ = true; }
  // A file dropped on the window; only the newest waits to be taken.
  void fileDropped(std::string path) { dropped_ = std::move(path); }

  // What a poll of this kind reads: the pointer and buttons (mouse), the script's next keys when
  // none is pending (key).
  void read(PollKind kind);
  PointerState pointer() const { return reading_; }
  std::string takeKey() { return keys_.take(); }
  bool takeBreakRequest();
  std::optional<std::string> takeDroppedFile() {
    std::optional<std::string> dropped = std::move(dropped_);
    dropped_.reset();
    return dropped;
  }

  // Whether the arrow is drawn over the picture, as the last poll or presentation said.
  void showPointer(bool shown) { pointerShown_ = shown; }
  // Where the arrow is drawn; nothing while it is hidden.
  std::optional<view::Point> shownPointer() const;
  view::Point livePointer() const { return live_; }

 private:
  void readMouse();
  void readScriptKeys();
  void handOverScript();
  void useUpScript();

  std::optional<ScriptPlayer> player_;
  std::function<void()> scriptUsedUp_;
  KeyBuffer keys_;
  bool breakRequested_ = false;
  view::Point live_{Screen::width / 2, Screen::height / 2};
  ButtonLatch buttons_;
  PointerState reading_{live_.x, live_.y, 0};  // what the last mouse reading gave the program
  bool pointerShown_ = false;
  std::optional<std::string> dropped_;
};

}  // namespace fraktalas
