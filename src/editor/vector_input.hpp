// The one place where the user draws: waits for a press or a key (with the wandering dots and the
// clock in the element editor), lets a left press inside the field drag a snapped vector.
#pragma once

#include <string>

#include "core/program.hpp"

namespace fraktalas {

void inputVector(Program& program, float& buttons, std::string& key, float& x1, float& y1,
                 float& x2, float& y2, float fieldColumns, float fieldRows, float& vectorDone);
// Prints the time of day at row 28, column 65 during the first tenth of a second; true when it did.
bool showClock(Program& program);

}  // namespace fraktalas
