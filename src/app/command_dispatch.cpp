#include "app/command_dispatch.hpp"

#include "app/editor_screen.hpp"
#include "editor/contour_editor.hpp"
#include "engine/engine.hpp"
#include "ui/about_box.hpp"
#include "ui/menu.hpp"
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
  if (code == "defai") {
    editStartContour(program);
    redrawEditor(program);
  }
  if (code == "vykdk") {
    executeFractal(program);
    redrawEditor(program);
  }
}

void handleMenu(Program& program, float& buttons, std::string& key) {
  const std::string code = chooseFromMenu(program, buttons, key);
  if (!code.empty()) dispatchCommand(program, code);
}

}  // namespace fraktalas
