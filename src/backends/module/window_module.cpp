#include "backends/module/window_module.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace fraktalas {

namespace {

std::vector<std::filesystem::path> moduleCandidates() {
  std::vector<std::filesystem::path> candidates;
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path dir = executable.parent_path();
    candidates.push_back(dir / windowModuleFile);
    candidates.push_back(dir.parent_path() / "lib" / "fraktalas" / windowModuleFile);
  }
  candidates.push_back(std::filesystem::path(FRAKTALAS_WINDOW_MODULE_DIR) / windowModuleFile);
  return candidates;
}

// The module stays loaded to the end of the process: the back end's code and SDL's exit handlers
// live in it.
MakeWindowBackend* findEntry() {
  std::string tried;
  for (const std::filesystem::path& candidate : moduleCandidates()) {
    if (!std::filesystem::exists(candidate)) {
      tried += "\n  " + candidate.string() + ": not there";
      continue;
    }
    void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* why = dlerror();
      tried += "\n  " + candidate.string() + ": " + (why ? why : "cannot be loaded");
      continue;
    }
    if (void* entry = dlsym(module, windowModuleEntry)) return reinterpret_cast<MakeWindowBackend*>(entry);
    tried += "\n  " + candidate.string() + ": has no " + windowModuleEntry;
  }
  throw std::runtime_error("cannot load the window back end " + std::string(windowModuleFile) + ":" + tried);
}

}  // namespace

std::unique_ptr<Backend> loadWindowBackend(const Screen& screen, WindowOptions options) {
  MakeWindowBackend* const make = findEntry();
  return std::unique_ptr<Backend>(make(screen, std::move(options)));
}

}  // namespace fraktalas
