/*
 * Words the dialog's title by its purpose and resolves the starting folder against the current
 * one.
 */
#include "backends/chooser/design_files.hpp"

#include <filesystem>

namespace fraktalas {

std::string chooserTitle(ChooserPurpose purpose) {
  return purpose == ChooserPurpose::open ? "fraktalas: open a design" : "fraktalas: save the design as";
}

std::string absoluteFolder(const std::string& folder) {
  std::error_code error;
  // An empty folder means the current one: in /tmp it becomes "/tmp/".
  const std::filesystem::path absolute = std::filesystem::absolute(folder.empty() ? "." : folder, error);
  return error ? folder : absolute.lexically_normal().string();
}

}  // namespace fraktalas
