// "Ar tikrai norite baigti?": the modal quit confirmation and the closing wipe that ends the run.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

void confirmQuit(Program& program);
void drawDialogShadow(Screen& screen, float x1, float y1, float x2, float y2);
[[noreturn]] void closingEffect(Program& program);

}  // namespace fraktalas
