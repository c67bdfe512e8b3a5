// "Apie...": the About box with its sparks and smiling face; the screen under it comes back.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

void showAboutBox(Program& program);
void sparkleAnimation(Program& program, float x1, float y1, float x2, float y2);
void drawSmiley(Screen& screen, float cx, float cy, float colour);

}  // namespace fraktalas
