// The colours that --colour takes: CSS's named colours (in any case) and #rrggbb.
#pragma once

#include <optional>
#include <string_view>

#include "platform/rgb8.hpp"

namespace fraktalas {

std::optional<Rgb8> cssColour(std::string_view text);

}  // namespace fraktalas
