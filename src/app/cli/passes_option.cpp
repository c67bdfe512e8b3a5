/*
 * Reads a pass count within its range and sets it on a copy of the design.
 */
#include "app/cli/passes_option.hpp"

#include "app/cli/option_reader.hpp"

namespace fraktalas {

std::int16_t passesValue(std::string_view name, std::string_view text) {
  return wholeNumberIn<std::int16_t>(name, text, 0, maxPassesOption);
}

Design withPasses(Design design, std::optional<std::int16_t> passes) {
  // The optional is tested and not its number, so a given 0 also replaces the count.
  if (passes) design.iterationCount = *passes;
  return design;
}

}  // namespace fraktalas
