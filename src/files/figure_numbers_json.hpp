// The numbers of a figure (engine/figure_numbers.hpp) as a JSON document, for programs; the
// person at the terminal reads them as text from app/cli/info_command.
#pragma once

#include <string>
#include <string_view>

#include "engine/figure_numbers.hpp"

namespace fraktalas {

std::string figureNumbersJson(const FigureNumbers& numbers, std::string_view designPath);

}  // namespace fraktalas
