// The command line: which back end runs, the script that drives it, where the last screen goes,
// how the window is shown, and the design file.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/cli/command_line.hpp"
#include "app/cli/option_values.hpp"

namespace fraktalas {

// The arguments after the program name. "--name value" and "--name=value" both work; --help and
// --version end the parsing where they stand. Throws OptionError.
Options parseOptions(std::span<const std::string_view> arguments);

// The usage text, its options from `rows`.
std::string usageText(std::span<const OptionRow> rows = optionRows());
std::string versionText();

}  // namespace fraktalas
