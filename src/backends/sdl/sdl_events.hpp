// SDL's events in the input core's terms: the pointer and the buttons, keys as readKey gives them
// (Ctrl with a letter as its control code), Ctrl+Break and Ctrl+C as the break request, a dropped
// file's path, the close button as the end of the run; and what an event asks of the window itself.
#pragma once

#include <SDL.h>

#include <functional>

#include "backends/window/window_input.hpp"
#include "backends/window/window_view.hpp"

namespace fraktalas {

enum class WindowRequest {
  none,
  redraw,            // shown, uncovered or resized: everything is to be drawn again
  toggleFullscreen,  // Alt+Enter
};

// Where a point of the window falls on the picture.
using WindowToPicture = std::function<view::Point(int x, int y)>;

// Hands the event's input to input. Throws RunEnded on a close request.
WindowRequest translateEvent(const SDL_Event& event, WindowInput& input, const WindowToPicture& toPicture);

}  // namespace fraktalas
