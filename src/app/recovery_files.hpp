// Recovery files: when a window run ends with unsaved changes, its design is kept under
// $XDG_STATE_HOME/fraktalas/ (or ~/.local/state/fraktalas/), the newest few of them, so that
// nothing drawn is lost; --recover opens the newest.
#pragma once

#include <filesystem>
#include <optional>

#include "files/design_file.hpp"

namespace fraktalas {

constexpr int keptRecoveryFiles = 5;

// The folder from the environment; nothing when neither XDG_STATE_HOME nor HOME is set.
std::optional<std::filesystem::path> recoveryFolder();

// Writes recovery-YYYYMMDD-HHMMSS.mmm-PID.json into the folder (made when missing) and removes
// all but the newest keptRecoveryFiles. Gives the file's path. The file holds the design and the
// file it came from, if any (readRecoveryFile). Throws FileWriteError.
std::filesystem::path keepRecoveryFile(const std::filesystem::path& folder, const RecoveredDesign& recovered);

// The newest recovery file in the folder, if any.
std::optional<std::filesystem::path> newestRecoveryFile(const std::filesystem::path& folder);

}  // namespace fraktalas
