// Recovery files: when a window run ends with unsaved changes, its design is kept under
// $XDG_STATE_HOME/fraktalas/ (or ~/.local/state/fraktalas/), the newest few of them, so that
// nothing drawn is lost; --recover opens the newest.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "files/design_file.hpp"

namespace fraktalas {

constexpr int keptRecoveryFiles = 5;

// The folder from the environment; nothing when neither XDG_STATE_HOME nor HOME is set.
std::optional<std::filesystem::path> recoveryFolder();

// Writes recovery-N-YYYYMMDDTHHMMSSZ.json into the folder (made when missing), N one more than
// the highest there and the time in UTC (recovery-N.json when the clock gives no such stamp), and
// removes all but the newest keptRecoveryFiles, never the one just written. The order is N's, so
// that neither the time zone nor a clock set back can make a new file look old; N has at most 18
// digits, and after the last such N the files are numbered again from 1. The file holds the design
// and the file it came from, if any (readRecoveryFile). Gives the file's path. Throws
// FileWriteError.
std::filesystem::path keepRecoveryFile(const std::filesystem::path& folder,
                                       const RecoveredDesign& recovered);

// The stamp of a recovery file's name for a time: YYYYMMDDTHHMMSSZ in UTC, or "" when its year
// is not of four digits.
std::string recoveryStamp(std::time_t seconds);

// The newest recovery file in the folder (the highest N), if any.
std::optional<std::filesystem::path> newestRecoveryFile(const std::filesystem::path& folder);

}  // namespace fraktalas
