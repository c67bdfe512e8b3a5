// Placeholder until this part is built.
#include "ui/quit_dialog.hpp"

namespace fraktalas {

void confirmQuit(Program&) {}
void drawDialogShadow(Screen&, float, float, float, float) {}
[[noreturn]] void closingEffect(Program& program) { program.services.endRun(0); }

}  // namespace fraktalas
