/*
 * Finds a free numbered name for a new design, counting up from 1. freeDesignName just looks, so
 * its answer may be taken before it is used; createFreeDesignFile tries to create each file and
 * moves on when createDesignFile returns false.
 */
#include "app/save_target.hpp"

#include "files/design_file.hpp"

namespace fraktalas {

namespace {

std::string designName(const std::filesystem::path& folder, int n) {
  const std::string name = n == 1 ? defaultDesignName : "fraktalas-design-" + std::to_string(n) + ".json";
  // For the folder "." the bare name is given, without "./" before it.
  return folder == "." ? name : (folder / name).string();
}

}  // namespace

std::string freeDesignName(const std::filesystem::path& folder) {
  for (int n = 1;; ++n) {
    const std::string path = designName(folder, n);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return path;
  }
}

std::string createFreeDesignFile(const std::filesystem::path& folder, const Design& design) {
  for (int n = 1;; ++n) {
    const std::string path = designName(folder, n);
    if (createDesignFile(path, design)) return path;
  }
}

}  // namespace fraktalas
