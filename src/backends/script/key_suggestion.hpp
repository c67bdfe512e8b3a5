// The key name a script most likely meant when it wrote one that does not exist: the same name in
// another case ("esc"), a common other name ("Escape", "PageUp"), or one a letter or two away
// ("Entr").
#pragma once

#include <optional>
#include <string_view>

namespace fraktalas {

// A name that a script's key line takes (a named key, a chord or Ctrl+Break), or nothing when
// none is near.
std::optional<std::string_view> suggestKeyName(std::string_view unknown);

}  // namespace fraktalas
