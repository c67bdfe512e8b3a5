// Web page back end (emscripten): the 640x480 picture on the page's canvas (the palette applied
// when shown, only what changed drawn again, always before the program gives the browser its
// turn), the pointer drawn over it while the driver's counter is 0, the mouse, a pen and touch
// (pointer events: the primary pointer, a touch as the left button) and keys from the browser's
// events translated into readKey's codes (Ctrl with a letter as its control code), Pause and
// Ctrl+Break as the break request (Ctrl+C stays the browser's copy), the program's title as the
// page's, the browser's clock. Sleeping and the paced busy waits give the browser its turn
// (Asyncify): an animation frame where the wait is short, a timer where it is longer, while the
// page is hidden, and for the busy waits once nothing came from the user for a second (24 turns a
// second then, the readings made up on return; see backends/window/poll_pacer.hpp and
// web_backend.cpp); a key or pointer event ends a busy wait's turn at once, so that the program
// reads it as it comes. With a script, the script drives the input at the window's pace until it is
// used up; then the user takes over. The Ctrl chords that the page keeps from the browser (which
// would otherwise save the page, open a file, open its search, ...) are the letters of keptChords,
// upper case (the app's chord table). No emscripten type appears in this header.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backends/script/script.hpp"
#include "platform/backend.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

class WebBackend : public Backend {
 public:
  WebBackend(const Screen& screen, std::optional<Script> script, std::string keptChords);
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  void pump(PollKind kind, bool pointerShown) override;
  PointerState pointer() const override;
  std::string takeKey() override;
  bool takeBreakRequest() override;
  double secondsSinceMidnight() override;
  void presentNow(bool pointerShown) override;
  void sleepFor(double seconds) override;
  void setTitle(const std::string& text) override;    // the page's title
  void setStatus(const StatusText& status) override;  // the strip under the canvas
  bool showsStatus() const override { return true; }
  ViewPanel* viewPanel() override;  // beside or under the canvas (web_view_panel)

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Tells the page that the run is over, with its exit code and the message it ended with ("" for
// none), so that the page shows it ended instead of a still canvas.
void announceRunEnded(int exitCode, const std::string& message);

}  // namespace fraktalas
