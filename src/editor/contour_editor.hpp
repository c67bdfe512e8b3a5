// "Pradzia": the initial contour editor on the full-screen grid of 10-pixel cells.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

void editStartContour(Program& program);

}  // namespace fraktalas
