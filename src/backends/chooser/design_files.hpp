// What every chooser shows: the title of its dialog, the filters of design files, and the folder it
// starts in, made absolute, since the desktop's dialogs run in a folder of their own.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_chooser.hpp"

namespace fraktalas {

struct FileFilter {
  std::string_view label;
  std::string_view patterns;  // separated by spaces
};

// The designs first, then everything: a design file may have any name that ends in .json.
inline constexpr FileFilter chooserFilters[] = {
    {"fraktalas designs", "*.fraktalas.json *.json"},
    {"All files", "*"},
};

std::string chooserTitle(ChooserPurpose purpose);
std::string absoluteFolder(const std::string& folder);

}  // namespace fraktalas
