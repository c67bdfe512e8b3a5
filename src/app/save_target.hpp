// Where Ctrl+S writes when the run was given no design file.
#pragma once

#include <filesystem>
#include <string>

namespace fraktalas {

inline const std::string defaultDesignName = "design.fraktalas.json";

// The first of design.fraktalas.json, design-2.fraktalas.json, -3, ... in the folder that does not
// exist yet: a save never overwrites a file that this run did not write.
std::string freeDesignName(const std::filesystem::path& folder);

}  // namespace fraktalas
