// The command line that exports a design's figure without opening a window,
//   fraktalas --export OUT [OPTION]... DESIGN
// its options rows of the option table (app/cli/option_table.cpp).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/cli/command_line.hpp"
#include "app/session/export_settings_file.hpp"
#include "files/figure_export.hpp"

namespace fraktalas {

// The arguments after the program name. Throws OptionError.
ExportRequest parseExportArguments(std::span<const std::string_view> arguments);

// Parses, reads the design, computes its figure and writes it as `drawing` draws it; the messages
// go to standard error. A picture written keeps its settings in the settings file for Ctrl+E
// (app/session/export_settings_file.hpp). Returns exitSuccess, exitFailure when the file could not
// be written, or exitUsage for a bad argument, format or design (platform/exit_codes.hpp).
int runExportCommand(std::span<const std::string_view> arguments, const FigureDrawing& drawing,
                     const std::optional<std::string>& settingsFile = exportSettingsPath());

// The usage text, its options from `rows`.
std::string exportUsageText(std::span<const OptionRow> rows = optionRows());

}  // namespace fraktalas
