// The initial contour editor: a full-screen grid of 10-pixel cells on which the user draws the
// contour that the fractal grows on, with the old contour shown as white dots.
#include "editor/contour_editor.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "editor/rubber_band.hpp"
#include "editor/vector_input.hpp"
#include "platform/key_codes.hpp"
#include "ui/bevel_frame.hpp"
#include "ui/quit_dialog.hpp"

namespace fraktalas {

namespace {

constexpr float contourCellSize = 10;
constexpr float contourColumns = 63;
constexpr float contourRows = 47;

void drawContourGrid(Program& program) {
  Screen& screen = program.screen;
  const double cell = program.state.cellSize;
  const double half = cell / 2;
  // Cells are centred on multiples of the cell size: at 10, the first spans 5 to 15 and column 63
  // ends at 635.
  for (double x = cell; x <= contourColumns * cell; x += cell) {
    for (double y = cell; y <= contourRows * cell; y += cell) {
      screen.fillBox(x - half, y - half, x + half, y + half, 8);
      screen.drawBox(x - half, y - half, x + half, y + half, 7);
    }
  }
  // A larger box is centred on every fifth cell from the first: 50 pixels wide, so the one at 10
  // spans -15 to 35.
  const double block = 5 * cell;
  const double blockHalf = block / 2;
  for (double x = cell; x <= contourColumns * cell; x += block) {
    for (double y = cell; y <= contourRows * cell; y += block) {
      screen.drawBox(x - blockHalf, y - blockHalf, x + blockHalf, y + blockHalf, 0);
    }
  }
}

void drawStartContour(Program& program) {
  const ProgramState& state = program.state;
  // Slots outside 1 to 50 throw, so the count is clamped first.
  const int count = std::clamp<int>(state.startCount, 0, maxElementVectors);
  for (int i = 1; i <= count; ++i) {
    const VectorRec& v = state.startContour[i];
    float bandLength = 0;
    drawRubberBand(program, v.x1, v.y1, v.x2, v.y2, bandLength, 0);
  }
}

}  // namespace

void editStartContour(Program& program) {
  ProgramState& state = program.state;
  program.screen.clearScreen();
  // Set before drawing, since the grid takes its cell size from the shared state.
  state.cellSize = contourCellSize;
  drawContourGrid(program);
  drawStartContour(program);
  const float cell = state.cellSize;
  drawBevelFrame(program.screen, cell / 2, cell / 2, contourColumns * cell + cell / 2,
                 contourRows * cell + cell / 2);

  float buttons = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, vectorDone = 0;
  std::string key;
  std::int16_t n = 0;
  do {
    inputVector(program, buttons, key, x1, y1, x2, y2, contourColumns, contourRows, vectorDone);
    if (vectorDone == 1 && (x1 != x2 || y1 != y2)) {
      // At 50 the count stops growing: a 51st vector overwrites slot 50.
      n = std::min<std::int16_t>(static_cast<std::int16_t>(n + 1), maxElementVectors);
      state.startContour[n] = VectorRec{x1, x2, y1, y2};
      // The count changes only with an accepted vector, so leaving without drawing keeps the old
      // contour; the first one drawn cuts it to 1.
      state.startCount = n;
    }
    // confirmQuit is not given key, so if it returns, Esc still fills key and the loop ends.
    if (key == keys::character(keys::esc)) {
      program.services.mouseHide();
      confirmQuit(program);
    }
  } while (key.empty() && buttons != 2);

  state.cellSize = elementCellSize;
}

}  // namespace fraktalas
