// --screenshot must not name a file the run reads: the design or the script would be replaced by
// a picture at the end of the run.
#pragma once

#include "app/options.hpp"

namespace fraktalas {

// The same file by device and inode (through links and other names), or the same path where the
// design does not exist yet. Throws OptionError.
void checkScreenshotTarget(const Options& options);

}  // namespace fraktalas
