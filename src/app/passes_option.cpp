/*
 * Reads a pass count from an option's text and puts it into a design in place of the design's own.
 */
#include "app/passes_option.hpp"

#include <charconv>
#include <string>

#include "app/options.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {

std::int16_t passesValue(std::string_view name, std::string_view text) {
  std::int16_t value = 0;
  const char* end = text.data() + text.size();
  // The type sets the upper limit: 32768 fails here as out of range, while -1 parses and is
  // refused by the sign test.
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || rest != end || value < 0)
    throw OptionError(std::string(name) + " wants a whole number from 0 to " + std::to_string(maxPassesOption) +
                      ", not " + quotedInput(text));
  return value;
}

Design withPasses(Design design, std::optional<std::int16_t> passes) {
  if (passes) design.iterationCount = *passes;
  return design;
}

}  // namespace fraktalas
