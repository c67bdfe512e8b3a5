// The raised frame around both editor fields, the quit dialog and the About box: white outside,
// light grey inside, dark grey shadow along the bottom and the right.
#pragma once

#include "platform/screen.hpp"

namespace fraktalas {

void drawBevelFrame(Screen& screen, float x1, float y1, float x2, float y2);

}  // namespace fraktalas
