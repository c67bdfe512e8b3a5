// --passes N: an iteration count that replaces the design's for one command (--info, --export),
// without changing the design file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "files/design.hpp"

namespace fraktalas {

inline constexpr std::int16_t maxPassesOption = 32767;

// A whole number from 0 to 32767. Throws OptionError naming the option.
std::int16_t passesValue(std::string_view name, std::string_view text);

Design withPasses(Design design, std::optional<std::int16_t> passes);

}  // namespace fraktalas
