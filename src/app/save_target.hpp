// Where Ctrl+S writes when the run was given no design file.
#pragma once

#include <filesystem>
#include <string>

#include "files/design.hpp"

namespace fraktalas {

inline const std::string defaultDesignName = "fraktalas-design.json";

// The first of fraktalas-design.json, fraktalas-design-2.json, -3, ... in the folder that does not
// exist yet: a save never overwrites a file that this run did not write.
std::string freeDesignName(const std::filesystem::path& folder);

// Writes the design as a new file under the first of those names that is free when it is taken:
// a name that another run takes first is passed over. Gives the name. Throws FileWriteError.
std::string createFreeDesignFile(const std::filesystem::path& folder, const Design& design);

}  // namespace fraktalas
