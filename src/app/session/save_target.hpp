// Where Ctrl+S writes when the run was given no design file, whether it can write where it was
// given one, and where Save As starts.
#pragma once

#include <filesystem>
#include <string>

#include "files/design.hpp"

namespace fraktalas {

inline const std::string defaultDesignName = "design.fraktalas.json";

// The first of design.fraktalas.json, design-2.fraktalas.json, -3, ... in the folder that does not
// exist yet: a save never overwrites a file that this run did not write.
std::string freeDesignName(const std::filesystem::path& folder);

// Writes the design as a new file under the first of those names that is free when it is taken:
// a name that another run takes first is passed over. Gives the name. Throws FileWriteError.
std::string createFreeDesignFile(const std::filesystem::path& folder, const Design& design);

// Writes the design as a new file for a chosen name that lacks .json: NAME.json, else the first
// of NAME-2.json, -3, ... that is free when it is taken (the dialog asked only about NAME). Gives
// the name. Throws FileWriteError.
std::string createDesignFileAfter(const std::string& chosen, const Design& design);

// Whether the file exists in a place that this run cannot replace it in: the file or its folder
// is not writable for it (permissions, a read-only file system). A file that does not exist yet is
// not; a write there may still fail, and says why.
bool readOnlyPlace(const std::string& path);

// The folder that Save As starts in: the design's own when it can be written in, else the current
// folder, else the home folder; "" for the current folder.
std::string saveAsFolder(const std::string& designPath);

}  // namespace fraktalas
