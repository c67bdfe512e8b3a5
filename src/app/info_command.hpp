// The command line that prints a design's numbers without opening a window:
//   fraktalas --info [--json] [--passes N] DESIGN
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fraktalas {

struct InfoRequest {
  std::string designPath;
  bool json = false;
  std::optional<std::int16_t> passes;  // instead of the design's iteration count
};

// True when one of the arguments is --info: they are then the command's alone.
bool isInfoCommand(std::span<const std::string_view> arguments);

// The arguments after the program name. Throws OptionError.
InfoRequest parseInfoArguments(std::span<const std::string_view> arguments);

// Parses, reads the design, computes its numbers and prints them; messages go to standard error.
// Returns exitSuccess, exitFailure when standard output could not take them, or exitUsage for a
// bad argument or design (platform/exit_codes.hpp).
int runInfoCommand(std::span<const std::string_view> arguments);

std::string infoUsageText();

}  // namespace fraktalas
