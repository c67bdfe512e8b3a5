// The numbers of a figure (engine/figure_numbers.hpp) as text for the person at the terminal.
#pragma once

#include <string>
#include <string_view>

#include "engine/figure_numbers.hpp"

namespace fraktalas {

std::string figureNumbersText(const FigureNumbers& numbers, std::string_view designPath);

}  // namespace fraktalas
