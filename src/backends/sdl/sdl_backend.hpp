// SDL2 window back end ("fraktalas"): the 640x480 picture scaled by a whole factor with nearest
// neighbour, the palette applied when shown, the pointer drawn over it while the driver's
// counter is 0, keys translated into readKey's codes (Ctrl with a letter as its control code),
// Ctrl+Break and Ctrl+C as the break request, the title as the program sets it, Alt+Enter
// toggling full screen, the close button ending the run, files dropped on the window handed on,
// and the desktop's file chooser made when it is first asked for. With a script, the script drives
// the input at the window's pace until it is used up; then the user takes over (window_input.hpp).
// Events are translated in sdl_events, the picture drawn in sdl_presentation. No SDL type appears
// in this header.
#pragma once

#include <memory>
#include <string>

#include "backends/window/window_options.hpp"
#include "platform/backend.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

class SdlBackend : public Backend {
 public:
  // Throws std::runtime_error when SDL or the window cannot be started.
  SdlBackend(const Screen& screen, WindowOptions options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void pump(PollKind kind, bool pointerShown) override;
  PointerState pointer() const override;
  std::string takeKey() override;
  bool takeBreakRequest() override;
  double secondsSinceMidnight() override;
  void presentNow(bool pointerShown) override;
  void sleepFor(double seconds) override;
  void setTitle(const std::string& text) override;
  FileChooser* fileChooser() override;  // the desktop's (backends/chooser/)
  std::optional<std::string> takeDroppedFile() override;
  void setStatus(const StatusText& status) override;
  bool showsStatus() const override;
  ViewPanel* viewPanel() override;  // beside the picture (sdl_view_panel)

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fraktalas
