// The program's optional parts that bring heavy libraries with them (the SDL2 window, the Cairo and
// giflib pictures) are modules of their own, loaded only when they are needed, so that a headless
// run loads none of those libraries. A module is looked for next to the executable (the build
// tree), in ../lib/fraktalas beside it, and in the directory it is installed to.
#pragma once

namespace fraktalas {

// The address of entry in the module file (e.g. "fraktalas-sdl.so"), which stays loaded to the end
// of the process. Throws std::runtime_error naming every place looked in and why each failed.
void* loadModuleEntry(const char* file, const char* entry);

}  // namespace fraktalas
