/*
 * Finds a shared module among a few candidate paths and returns the address of its entry point.
 * Candidates are tried in order and the first that yields the entry wins; each failure adds a line
 * to the message thrown when none does.
 */
#include "platform/module_loader.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace fraktalas {

namespace {

std::vector<std::filesystem::path> moduleCandidates(const char* file) {
  std::vector<std::filesystem::path> candidates;
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // When the link cannot be read, only the install directory is left to try.
  if (!error) {
    const std::filesystem::path dir = executable.parent_path();
    candidates.push_back(dir / file);
    // An executable in /usr/bin gives /usr/lib/fraktalas here.
    candidates.push_back(dir.parent_path() / "lib" / "fraktalas" / file);
  }
  candidates.push_back(std::filesystem::path(FRAKTALAS_MODULE_INSTALL_DIR) / file);
  return candidates;
}

}  // namespace

void* loadModuleAddress(const char* file, const char* entry) {
  std::string message = "cannot load the module ";
  message += file;
  message += ':';
  auto tried = [&](const std::filesystem::path& candidate, const char* why, const char* what = "") {
    message += "\n  ";
    message += candidate.string();
    message += ": ";
    message += why;
    message += what;
  };
  for (const std::filesystem::path& candidate : moduleCandidates(file)) {
    if (!std::filesystem::exists(candidate)) {
      tried(candidate, "not there");
      continue;
    }
    // RTLD_NOW makes unresolved functions fail here, where the next candidate can still be tried,
    // and not at a later call.
    void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      // Read straight after the failure, since a later dl call may replace the text.
      const char* why = dlerror();
      tried(candidate, why ? why : "cannot be loaded");
      continue;
    }
    if (void* address = dlsym(module, entry)) return address;
    tried(candidate, "has no ", entry);
  }
  throw std::runtime_error(message);
}

}  // namespace fraktalas
