// Thrown by every end of the run (closing effect, Ctrl+Break, the window's close button, the end
// of a script); unwinds to main, which closes the window and returns the exit code.
#pragma once

#include <string>

namespace fraktalas {

struct RunEnded {
  int exitCode = 0;
  std::string message;  // printed on standard error when not empty
};

}  // namespace fraktalas
