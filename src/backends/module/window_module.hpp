// The SDL2 window back end lives in a module of its own, fraktalas-sdl.so, loaded only when a
// window is asked for: a headless run (tests, screenshots, export) then never loads SDL and the
// libraries it brings. The module is found by platform/module_loader.hpp.
#pragma once

#include <memory>

#include "backends/window/window_options.hpp"
#include "platform/backend.hpp"
#include "platform/module_loader.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

// The module's one entry point; it throws as SdlBackend's constructor does.
using MakeWindowBackend = Backend*(const Screen& screen, WindowOptions&& options);
inline constexpr ModuleEntry<MakeWindowBackend> windowModule{"fraktalas-sdl.so",
                                                             "fraktalas_make_window_backend"};

// Throws std::runtime_error, naming the places looked in, when the module cannot be loaded, and
// whatever the window's own start throws.
std::unique_ptr<Backend> loadWindowBackend(const Screen& screen, WindowOptions options);

}  // namespace fraktalas
