// The settings that Ctrl+E takes from the last picture that --export wrote, as the settings file
// keeps them: the background, the palette and its colour, the line width, the taper and the fit,
// which an SVG and a PNG both take. A small JSON document; what it lacks or holds wrongly is left
// at the default, so that a damaged file never stops an export.
#pragma once

#include <string>
#include <string_view>

#include "files/figure_export.hpp"

namespace fraktalas {

// Only the settings kept, the others left out.
ExportSettings keptPart(const ExportSettings& settings);
std::string keptSettingsJson(const ExportSettings& settings);
ExportSettings keptSettingsFrom(std::string_view text);
// For the title and the strip: "on white, gradient, lines 1.5, tapered, fitted"; empty for the
// defaults.
std::string keptSettingsSummary(const ExportSettings& settings);

}  // namespace fraktalas
