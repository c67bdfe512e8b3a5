// Items in words for messages and help texts: "a", "a or b", "a, b or c".
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace fraktalas {

// last joins the last two items: " or ", " and ".
inline std::string listedWords(std::span<const std::string> items, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? last : std::string_view(", ");
    text += items[i];
  }
  return text;
}

}  // namespace fraktalas
