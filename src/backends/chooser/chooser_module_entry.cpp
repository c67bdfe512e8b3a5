// The entry point of fraktalas-chooser.so, the module that holds the desktop's file chooser.
#include <type_traits>

#include "backends/chooser/chooser_module.hpp"
#include "backends/chooser/fallback_chooser.hpp"

extern "C" __attribute__((visibility("default"))) fraktalas::FileChooser*
fraktalas_make_file_chooser() {
  return fraktalas::makeDesktopFileChooser().release();
}

// The type the loader casts the entry point to.
static_assert(std::is_same_v<decltype(fraktalas_make_file_chooser), fraktalas::MakeFileChooser>);
