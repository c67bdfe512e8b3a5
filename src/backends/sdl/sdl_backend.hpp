// SDL2 window back end ("fraktalas"): the 640x480 picture scaled by a whole factor with nearest
// neighbour, the palette applied when shown, the pointer drawn over it while the driver's
// counter is 0, keys translated into readKey's codes (Ctrl with a letter as its control code),
// Ctrl+Break and Ctrl+C as the break request, the title as the program sets it, Alt+Enter toggling full screen, the close button ending the run. With a script, the
// script drives the input at the window's pace until it is used up; then the user takes over.
// No SDL type appears in this header.
#pragma once

#include <memory>
#include <optional>

#include "platform/backend.hpp"
#include "backends/script/script.hpp"

namespace fraktalas {

struct WindowOptions {
  int scale = 0;  // 0: the largest whole factor that fits the desktop
  bool fullscreen = false;
  std::optional<Script> script;
};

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

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fraktalas
