#include "app/main_loop.hpp"

#include <string>

#include "app/command_dispatch.hpp"
#include "app/editor_screen.hpp"
#include "editor/vector_input.hpp"
#include "platform/key_codes.hpp"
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
  if (state.elementCount < maxElementVectors) ++state.elementCount;  // later vectors replace the last slot
  state.element[state.elementCount] = VectorRec{in.x1, in.x2, in.y1, in.y2};
}

void runInputCycle(Program& program, InputCycle& in) {
  const float fieldColumns = elementFieldCells;
  const float fieldRows = elementFieldCells;
  inputVector(program, in.buttons, in.key, in.x1, in.y1, in.x2, in.y2, fieldColumns, fieldRows, in.vectorDone);
  if (in.vectorDone == 1 && (in.x1 != in.x2 || in.y1 != in.y2)) storeVector(program.state, in);
  if (in.key == keys::character(keys::esc)) {
    program.services.mouseHide();
    confirmQuit(program);
  }
  handleMenu(program, in.buttons, in.key);
}

}  // namespace

void mainLoop(Program& program) {
  ProgramState& state = program.state;
  InputCycle in;
  for (;;) {
    state.restartFlag = 0;
    state.cellSize = elementCellSize;
    redrawEditor(program);  // the element is empty here: the field without arrows
    do {
      runInputCycle(program, in);
    } while (state.restartFlag != 1);
    state.elementCount = 0;
  }
}

}  // namespace fraktalas
