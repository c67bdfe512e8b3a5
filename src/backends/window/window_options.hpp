// How the window is asked for: its scale, full screen, and a script to play into it.
#pragma once

#include <optional>

#include "backends/script/script.hpp"

namespace fraktalas {

struct WindowOptions {
  double scale = 0;  // 0: the largest factor that fits the desktop (status_strip.hpp)
  bool fullscreen = false;
  bool statusStrip = true;  // the status strip under the picture (--no-status: none)
  std::optional<Script> script;
};

}  // namespace fraktalas
