#include "app/main_loop.hpp"

#include "app/command_dispatch.hpp"
#include "app/session/editor_screen.hpp"
#include "editor/vector_input.hpp"
#include "platform/key_codes.hpp"
#include "ui/menu.hpp"
#include "ui/quit_dialog.hpp"

namespace fraktalas {

namespace {

constexpr float elementFieldCells = 22;

// What one input cycle hands to the next: the end point of the previous vector stays in x2, y2.
struct InputCycle {
  float buttons = 0;
  std::string key;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float vectorDone = 0;
};

void storeVector(ProgramState& state, const InputCycle& in) {
  if (state.elementCount < maxElementVectors)
    ++state.elementCount;  // later vectors replace the last slot
  state.element[state.elementCount] = VectorRec{in.x1, in.x2, in.y1, in.y2};
  state.elementKinds[static_cast<std::size_t>(state.elementCount)] = {};  // drawn: plain
}

void runInputCycle(Program& program, DesignSession& session, InputCycle& in) {
  const float fieldColumns = elementFieldCells;
  const float fieldRows = elementFieldCells;
  session.beginInputCycle(program);
  inputVector(program, in.buttons, in.key, in.x1, in.y1, in.x2, in.y2, fieldColumns, fieldRows,
              in.vectorDone);
  session.endWait(program);
  if (in.vectorDone == 1 && (in.x1 != in.x2 || in.y1 != in.y2)) storeVector(program.state, in);
  session.takeChord(program, in.key);  // the key goes on as it is: no menu key, not Esc, no hot key
  if (in.key == keys::character(keys::esc)) {
    program.services.mouseHide();
    confirmQuit(program);
  }
  runMenu(program, session, in.buttons, in.key);
}

}  // namespace

void runMenu(Program& program, DesignSession& session, float& buttons, std::string& key) {
  const std::string code = chooseFromMenu(program, buttons, key);
  if (code.empty()) return;
  session.beginCommand(program, code);
  dispatchCommand(program, code);
  session.endCommand(program, code);
}

void mainLoop(Program& program, DesignSession& session) {
  ProgramState& state = program.state;
  InputCycle in;
  for (;;) {
    state.restartFlag = 0;
    state.cellSize = elementCellSize;
    redrawEditor(program);  // the element is empty here: the field without arrows
    do {
      runInputCycle(program, session, in);
    } while (state.restartFlag != 1);
    state.elementCount = 0;
  }
}

}  // namespace fraktalas
