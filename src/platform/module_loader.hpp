// The program's optional parts that bring heavy libraries with them (the SDL2 window, the Cairo and
// giflib pictures) are modules of their own, loaded only when they are needed, so that a headless
// run loads none of those libraries. Each module has one entry point, a factory that makes the
// part behind one of our interfaces. A module is looked for next to the executable (the build
// tree), in ../lib/fraktalas beside it, and in the directory it is installed to.
#pragma once

namespace fraktalas {

// A module file (e.g. "fraktalas-sdl.so") and the extern "C" name of its entry point, a function
// of type Factory; the module defines the entry and the program loads it by this one description.
template <class Factory>
struct ModuleEntry {
  const char* file;
  const char* name;
};

// The address of entry in the module file, which stays loaded to the end of the process. Throws
// std::runtime_error naming every place looked in and why each failed.
void* loadModuleAddress(const char* file, const char* entry);

template <class Factory>
Factory* loadModuleEntry(const ModuleEntry<Factory>& entry) {
  return reinterpret_cast<Factory*>(loadModuleAddress(entry.file, entry.name));
}

}  // namespace fraktalas
