#include "backends/module/window_module.hpp"

#include <utility>

namespace fraktalas {

std::unique_ptr<Backend> loadWindowBackend(const Screen& screen, WindowOptions options) {
  // The module stays loaded to the end of the process: the back end's code and SDL's exit
  // handlers live in it.
  return std::unique_ptr<Backend>(loadModuleEntry(windowModule)(screen, std::move(options)));
}

}  // namespace fraktalas
