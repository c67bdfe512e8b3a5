/*
 * Looks a menu code up in the command table and switches on the command in its row. What follows
 * differs by command: some redraw the editor here, and restart only sets a flag that the main loop
 * acts on later.
 */
#include "app/command_dispatch.hpp"

#include "app/session/editor_screen.hpp"
#include "editor/contour_editor.hpp"
#include "engine/engine.hpp"
#include "ui/about_box.hpp"
#include "ui/quit_dialog.hpp"
#include "ui/rules_pages.hpp"

namespace fraktalas {

namespace {

void runCommand(Program& program, Command command) {
  // There is no default case, so a compiler that warns about unhandled enum values points here
  // when a command is added.
  switch (command) {
    case Command::openMenu:  // the menu closed without a choice
      return;
    case Command::restart:
      program.state.restartFlag = 1;  // the main loop rebuilds once this input cycle ends
      return;
    case Command::startContour:
      editStartContour(program);
      redrawEditor(program);
      return;
    case Command::execute:
      executeFractal(program);
      redrawEditor(program);
      return;
    case Command::about:
      showAboutBox(program);
      return;
    case Command::rules:
      showRules(program);
      redrawEditor(program);
      return;
    case Command::quit:
      confirmQuit(program);
      return;
  }
}

}  // namespace

void dispatchCommand(Program& program, const std::string& code) {
  if (const CommandRow* row = findCommand(code)) runCommand(program, row->command);
}

}  // namespace fraktalas
