#include "app/save_target.hpp"

namespace fraktalas {

std::string freeDesignName(const std::filesystem::path& folder) {
  for (int n = 1;; ++n) {
    const std::string name = n == 1 ? defaultDesignName : "design-" + std::to_string(n) + ".fraktalas.json";
    const std::filesystem::path path = folder / name;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
      return folder == "." ? name : path.string();
    }
  }
}

}  // namespace fraktalas
