/*
 * Compares the code with each handled command in turn, matching all five letters exactly, so any
 * other string falls through without effect; a restart only raises a flag in the shared state,
 * while the others call their part directly.
 */
#include "core/command_dispatch.hpp"

#include "editor/contour_editor.hpp"
#include "editor/editor_field.hpp"
#include "engine/execute_fractal.hpp"
#include "ui/about_box.hpp"
#include "ui/quit_dialog.hpp"
#include "ui/rules_pages.hpp"

namespace fraktalas {

void dispatchCommand(Program& program, const std::string& code) {
  if (code == "baigt") confirmQuit(program);
  if (code == "isnau") program.state.restartFlag = 1;  // the main loop rebuilds once this input cycle ends
  if (code == "taisy") {
    showRules(program);
    redrawEditor(program);
  }
  if (code == "apiep") showAboutBox(program);
  if (code == "defai") editStartContour(program);
  if (code == "vykdk") executeFractal(program);
}

}  // namespace fraktalas
