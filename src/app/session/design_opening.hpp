// The design a run starts with, from DESIGN or the newest recovery file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/session/design_session.hpp"

namespace fraktalas {

// Reads DESIGN (when it exists) or the newest recovery file, whose design saves to the file it
// came from when that file is as it was then and no DESIGN is given. Throws DesignFileError,
// which the caller reports before anything is shown.
DesignStart openDesign(const std::optional<std::string>& path, bool recover,
                       std::optional<std::filesystem::path> recoveryFolder);

}  // namespace fraktalas
