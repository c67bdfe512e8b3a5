#include "backends/sdl/display_loss.hpp"

#include <SDL_syswm.h>

#include <atomic>

namespace fraktalas {
namespace {

std::atomic<bool> lost{false};

// Xlib calls this when the connection breaks; returning tells it to print nothing.
int noteLoss(Display*) {
  lost = true;
  return 0;
}

// Called after noteLoss; returning instead of exiting leaves Xlib with a dead connection on which
// every later call returns at once.
void keepRunning(Display*, void*) {}

}  // namespace

void watchDisplayLoss(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XSetIOErrorHandler(noteLoss);
  XSetIOErrorExitHandler(info.info.x11.display, keepRunning, nullptr);
}

bool displayLost() { return lost; }

}  // namespace fraktalas
