#include "backends/sdl/display_loss.hpp"

#include <SDL_syswm.h>

#include <atomic>

namespace fraktalas {
namespace {

std::atomic<bool> lost{false};
Window ourWindow = 0;
XErrorHandler previousHandler = nullptr;

// Xlib calls this when the connection breaks; returning tells it to print nothing.
int noteLoss(Display*) {
  lost = true;
  return 0;
}

// Called after noteLoss; returning instead of exiting leaves Xlib with a dead connection on which
// every later call returns at once.
void keepRunning(Display*, void*) {}

// Another client that destroys the window (a window manager's close, xdotool windowclose) leaves
// the connection up, and the next request on the window fails with BadWindow or BadDrawable, on
// which Xlib's own handler would print and exit. Once the window is gone, the requests still on
// their way fail too, whatever they name. Other errors go to the handler that was there.
int noteProtocolError(Display* display, XErrorEvent* error) {
  const bool onOurWindow = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                           error->resourceid == ourWindow;
  if (onOurWindow) lost = true;
  if (lost) return 0;
  return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void watchDisplayLoss(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  ourWindow = info.info.x11.window;
  XSetIOErrorHandler(noteLoss);
  XSetIOErrorExitHandler(info.info.x11.display, keepRunning, nullptr);
  if (XErrorHandler before = XSetErrorHandler(noteProtocolError); before != noteProtocolError)
    previousHandler = before;
}

bool displayLost() { return lost; }

}  // namespace fraktalas
