// The one place where a window and a test differ. A back end only translates: it reports the
// pointer, the buttons, the keys and dropped files as our own values, shows the screen, reads the
// clock, sleeps and hands out the desktop's file chooser. Implemented by the SDL2 window
// (sdl_backend), the web page (web_backend), both over the input core of backends/window/, and the
// scripted headless run (headless_backend); called only by Services.
#pragma once

#include <optional>
#include <string>

#include "platform/file_chooser.hpp"
#include "platform/status_text.hpp"
#include "platform/view_panel.hpp"

namespace fraktalas {

// What the program is doing when it asks the back end to catch up with the outside world.
enum class PollKind {
  mouse,      // a reading of the mouse status
  key,        // a reading of the keyboard
  clock,      // a reading of the clock
  keepAlive,  // long computation with no input read: only keep the window alive
};

struct PointerState {
  int x = 0;        // 0..639
  int y = 0;        // 0..479
  int buttons = 0;  // 1 left, 2 right, 4 middle
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Takes in pending events and shows the screen when a frame is due. pointerShown tells whether
  // the pointer is to be drawn over the shown picture. Throws RunEnded on a close request or when
  // a script has run out.
  virtual void pump(PollKind kind, bool pointerShown) = 0;
  virtual PointerState pointer() const = 0;
  // The oldest pending key as readKey gives it ("" if none, one character, or "\0" + scan code).
  virtual std::string takeKey() = 0;
  // True once for every Ctrl+Break (or Ctrl+C) since the last call.
  virtual bool takeBreakRequest() = 0;
  // Seconds since midnight, as finely as the back end's clock goes.
  virtual double secondsSinceMidnight() = 0;
  // Shows the screen now, whatever the frame pacing.
  virtual void presentNow(bool pointerShown) = 0;
  // Waits for the given time (the headless back end only advances its clock).
  virtual void sleepFor(double seconds) = 0;
  // The window's title, UTF-8: where the person is and what just happened. Shows nothing on the
  // 640x480 screen; a back end without a title ignores it.
  virtual void setTitle(const std::string& text) { (void)text; }
  // The desktop's file chooser, made on first use; nullptr where there is none (the default).
  virtual FileChooser* fileChooser() { return nullptr; }
  // The path of the newest file dropped on the window since the last call, if any.
  virtual std::optional<std::string> takeDroppedFile() { return std::nullopt; }
  // The status strip's text (platform/status_text.hpp), drawn outside the 640x480 picture; a back
  // end without a strip ignores it.
  virtual void setStatus(const StatusText& status) { (void)status; }
  // Whether the strip is on show, so that a message in it is seen.
  virtual bool showsStatus() const { return false; }
  // The view beside the picture (platform/view_panel.hpp); nullptr where there is none.
  virtual ViewPanel* viewPanel() { return nullptr; }
};

}  // namespace fraktalas
