// A picture must not replace a file the run reads: --screenshot the design or the script, --export
// its design.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/cli/options.hpp"

namespace fraktalas {

// Throws OptionError, "OPTION 'TARGET' is WHAT; ...", when target is the file `read` ("-":
// standard input) by device and inode (through links and other names), or the same path where
// either does not exist yet.
void checkPictureTarget(std::string_view option, const std::string& target, const std::string& read,
                        std::string_view what);

// --screenshot against the design and the script. Throws OptionError.
void checkScreenshotTarget(const Options& options);

// --screenshot against what --recover opened: the recovery file, which is the run's design until
// it is saved, and the file it saves to. Throws OptionError.
void checkRecoveredScreenshotTarget(const Options& options, const std::string& recoveryFile,
                                    const std::optional<std::string>& savesTo);

}  // namespace fraktalas
