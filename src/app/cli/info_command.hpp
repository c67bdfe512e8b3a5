// The command line that prints a design's numbers without opening a window,
//   fraktalas --info [OPTION]... DESIGN
// its options rows of the option table (app/cli/option_table.cpp).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/cli/command_line.hpp"

namespace fraktalas {

// Parses, reads the design, computes its numbers and prints them; messages go to standard error.
// Returns exitSuccess, exitFailure when standard output could not take them, or exitUsage for a
// bad argument or design (platform/exit_codes.hpp).
int runInfoCommand(std::span<const std::string_view> arguments);

// The usage text, its options from `rows`.
std::string infoUsageText(std::span<const OptionRow> rows = optionRows());

}  // namespace fraktalas
