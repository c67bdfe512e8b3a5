#include "backends/module/window_module.hpp"

#include <utility>

#include "platform/module_loader.hpp"

namespace fraktalas {

std::unique_ptr<Backend> loadWindowBackend(const Screen& screen, WindowOptions options) {
  // The module stays loaded to the end of the process: the back end's code and SDL's exit
  // handlers live in it.
  auto* const make = reinterpret_cast<MakeWindowBackend*>(loadModuleEntry(windowModuleFile, windowModuleEntry));
  return std::unique_ptr<Backend>(make(screen, std::move(options)));
}

}  // namespace fraktalas
