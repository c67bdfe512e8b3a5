// The entry point of fraktalas-sdl.so, the module that holds the SDL2 window back end.
#include <type_traits>
#include <utility>

#include "backends/module/window_module.hpp"
#include "backends/sdl/sdl_backend.hpp"

extern "C" __attribute__((visibility("default"))) fraktalas::Backend* fraktalas_make_window_backend(
    const fraktalas::Screen& screen, fraktalas::WindowOptions&& options) {
  return new fraktalas::SdlBackend(screen, std::move(options));
}

// The type the loader casts the entry point to.
static_assert(
    std::is_same_v<decltype(fraktalas_make_window_backend), fraktalas::MakeWindowBackend>);
