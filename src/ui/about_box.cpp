// Placeholder until this part is built.
#include "ui/about_box.hpp"

namespace fraktalas {

void showAboutBox(Program&) {}
void sparkleAnimation(Program&, float, float, float, float) {}
void drawSmiley(Screen&, float, float, float) {}

}  // namespace fraktalas
