// Losing the display (the X server ending, the connection closed from outside as xkill or a
// window manager's force-close do, or the window destroyed by another client) would end the
// program inside Xlib, which prints its own message and exits. Watching the window's X connection
// turns that into a note that the next poll reads, so that the run ends in order: a clear message,
// the screenshot written. Does nothing for a display that is not X11.
#pragma once

#include <SDL.h>

namespace fraktalas {

void watchDisplayLoss(SDL_Window* window);

// True once the connection has broken or the window is gone; from then on the window is not
// touched again.
bool displayLost();

}  // namespace fraktalas
