// The values of the command line's options, read for the rows that take them
// (app/cli/option_table.cpp). Each throws OptionError naming the option as it was given.
#pragma once

#include <optional>
#include <string_view>

#include "files/export_palette.hpp"
#include "files/figure_export.hpp"
#include "files/paper_sizes.hpp"
#include "platform/rgb8.hpp"

namespace fraktalas {

constexpr int maxScale = 16;

// "HH:MM:SS" (hours may have one digit) as seconds since midnight; nothing when malformed.
std::optional<double> parseClock(std::string_view text);

// A time of day as seconds since midnight.
double clockValue(std::string_view name, std::string_view text);
// A factor from 1 to maxScale, whole or with up to three decimals ("1.5").
double scaleValue(std::string_view name, std::string_view text);
// W or WxH in whole positive numbers into the settings' width and height.
void takeSize(ExportSettings& settings, std::string_view name, std::string_view text);
ExportBackground backgroundValue(std::string_view name, std::string_view text);
ExportPalette paletteValue(std::string_view name, std::string_view text);
Rgb8 colourValue(std::string_view name, std::string_view text);
const PaperSize* paperValue(std::string_view name, std::string_view text);
// A finite decimal number, such as 1.5.
double decimalValue(std::string_view name, std::string_view text);
// X1,Y1,X2,Y2: the top-left and the bottom-right corner, each within the 16-bit range.
ViewRect viewValue(std::string_view name, std::string_view text);

}  // namespace fraktalas
