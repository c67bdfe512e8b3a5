// Filling the button table and looking an input up in it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/button_rec.hpp"

namespace fraktalas {

// Stores the rectangle (rounded half to even) and the code and hot key (padded or cut).
void setButton(ButtonTable& table, float x1, float y1, float x2, float y2, std::string_view code,
               std::string_view hotKey, std::int16_t index);

// Hot keys first (the key lower-cased), then strict rectangle tests; code is left unchanged when
// nothing matches.
void lookUpCommand(const ButtonTable& table, float x, float y, const std::string& key,
                   std::string& code);

}  // namespace fraktalas
