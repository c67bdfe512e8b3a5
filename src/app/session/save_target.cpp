/*
 * Picks file names by counting up from 1 until one is free, and tests with access() where this run
 * may write. freeDesignName just looks, so its name can be taken before it is used; the two create
 * functions try to make the file itself and go on when that name is taken.
 */
#include "app/session/save_target.hpp"

#include <unistd.h>

#include <cstdlib>

#include "files/design_file.hpp"
#include "platform/file_writer.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;

std::string designName(const fs::path& folder, int n) {
  const std::string name =
      n == 1 ? defaultDesignName : "design-" + std::to_string(n) + ".fraktalas.json";
  return folder == "." ? name : (folder / name).string();
}

std::string folderOf(const std::string& path) {
  // A bare file name has an empty parent, which access() would reject; "." stands for the current
  // folder.
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

bool writableFolder(const std::string& folder) {
  // Making an entry in a folder needs both write and search permission.
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::string freeDesignName(const fs::path& folder) {
  for (int n = 1;; ++n) {
    const std::string path = designName(folder, n);
    if (!nameTaken(path)) return path;
  }
}

std::string createFreeDesignFile(const fs::path& folder, const Design& design) {
  for (int n = 1;; ++n) {
    const std::string path = designName(folder, n);
    if (createDesignFile(path, design)) return path;
  }
}

std::string createDesignFileAfter(const std::string& chosen, const Design& design) {
  for (int n = 1;; ++n) {
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string path = chosen;
    if (n > 1) path += '-' + std::to_string(n);
    path += ".json";
    if (createDesignFile(path, design)) return path;
  }
}

bool readOnlyPlace(const std::string& path) {
  if (!nameTaken(path)) return false;
  return ::access(path.c_str(), W_OK) != 0 || !writableFolder(folderOf(path));
}

std::string saveAsFolder(const std::string& designPath) {
  // The empty path is tested first because folderOf("") gives ".", which would pass for the
  // design's own folder.
  if (!designPath.empty() && writableFolder(folderOf(designPath)))
    return fs::path(designPath).parent_path().string();
  if (writableFolder(".")) return "";
  const char* home = std::getenv("HOME");
  // A relative HOME is passed over, and the current folder is the last resort.
  return home != nullptr && *home == '/' ? home : "";
}

}  // namespace fraktalas
