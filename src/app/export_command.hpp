// The command line that exports a design's figure without opening a window:
//   fraktalas --export OUT [--size W[xH]] [--fit] [--background B] [--palette P] [--colour C]
//             [--line-width W] [--taper] [--paper NAME [--landscape] [--margin MM]] [--plotter]
//             [--frames N] [--seed S] [--passes N] [--growth] DESIGN
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/export_settings_file.hpp"
#include "app/option_reader.hpp"
#include "files/figure_export.hpp"

namespace fraktalas {

struct ExportRequest {
  std::string outputPath;
  std::string designPath;
  ExportSettings settings;
  std::optional<std::int16_t> passes;  // instead of the design's iteration count
};

// True when the arguments ask for an export (one of them is --export): they are then the
// export's alone.
bool isExportCommand(std::span<const std::string_view> arguments);

// The arguments after the program name. Throws OptionError.
ExportRequest parseExportArguments(std::span<const std::string_view> arguments);

// Parses, reads the design, computes its figure and writes it as `drawing` draws it; the messages
// go to standard error. A picture written keeps its settings in the settings file for Ctrl+E
// (app/export_settings_file.hpp). Returns exitSuccess, exitFailure when the file could not be
// written, or exitUsage for a bad argument, format or design (platform/exit_codes.hpp).
int runExportCommand(std::span<const std::string_view> arguments, const FigureDrawing& drawing,
                     const std::optional<std::string>& settingsFile = exportSettingsPath());

std::string exportUsageText();

}  // namespace fraktalas
