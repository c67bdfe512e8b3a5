// Losing the display (the X server ending, or the connection closed from outside as xkill or a
// window manager's force-close do) would end the program inside Xlib, which prints its own message
// and exits. Watching the window's X connection turns that into a note that the next poll reads,
// so that the run ends in order: a clear message, the screenshot written. Does nothing for a
// display that is not X11.
#pragma once

#include <SDL.h>

namespace fraktalas {

void watchDisplayLoss(SDL_Window* window);

// True once the connection has broken; from then on no X call reaches the server.
bool displayLost();

}  // namespace fraktalas
