#include "editor/vector_input.hpp"

#include <array>
#include <cmath>

#include "editor/editor_field.hpp"
#include "editor/grid_snapping.hpp"
#include "editor/rubber_band.hpp"

namespace fraktalas {

namespace {

// Fields narrower than this are the element editor's, which has the dots and the clock.
constexpr float dotsAndClockBelowColumns = 30;
constexpr float eraseDotsBelowColumns = 50;
constexpr int dotCount = 20;

struct Dot {
  float x = 0, y = 0;
  float vx = 0, vy = 0;
  float px = 0, py = 0;  // where its pixel stands on the screen
  int colour = 0;
};

using Dots = std::array<Dot, dotCount>;

float plusOrMinusQuarter(float r) { return std::fmod(std::floor(9.0 * r), 2.0) == 0 ? 0.25f : -0.25f; }

Dots createDots(Services& services) {
  Dots dots;
  for (Dot& dot : dots) {
    const float r1 = services.randomUnit();
    const float r2 = services.randomUnit();
    const float r3 = services.randomUnit();
    const float r4 = services.randomUnit();
    const float r5 = services.randomUnit();
    dot.vx = plusOrMinusQuarter(r1);
    dot.vy = plusOrMinusQuarter(r2);
    dot.x = static_cast<float>(550 + 50.0 * r3);
    dot.y = static_cast<float>(350 + 50.0 * r4);
    dot.px = dot.x;
    dot.py = dot.y;
    dot.colour = static_cast<int>(std::floor(14.0 * r5)) + 1;
  }
  return dots;
}

bool samePixel(float ax, float ay, float bx, float by) {
  return roundHalfEven(ax) == roundHalfEven(bx) && roundHalfEven(ay) == roundHalfEven(by);
}

void moveDot(Screen& screen, Dot& dot, bool shown) {
  if (screen.getPixel(dot.x + 1.0, dot.y) != 0 || screen.getPixel(dot.x - 1.0, dot.y) != 0) dot.vx = -dot.vx;
  if (screen.getPixel(dot.x, dot.y + 1.0) != 0 || screen.getPixel(dot.x, dot.y - 1.0) != 0) dot.vy = -dot.vy;
  const float oldX = dot.x;
  const float oldY = dot.y;
  dot.x = dot.x + dot.vx;
  dot.y = dot.y + dot.vy;
  // The side tests miss a corner met diagonally; a dot must never step onto a drawn pixel.
  if (!samePixel(dot.x, dot.y, dot.px, dot.py) && screen.getPixel(dot.x, dot.y) != 0) {
    dot.x = oldX;
    dot.y = oldY;
    dot.vx = -dot.vx;
    dot.vy = -dot.vy;
  }
  // Only the dot's own pixel is erased: the clock may have been printed over it since.
  if (screen.getPixel(dot.px, dot.py) == dot.colour) screen.setPixel(dot.px, dot.py, 0);
  if (shown) {
    screen.setPixel(dot.x, dot.y, dot.colour);
    dot.px = dot.x;
    dot.py = dot.y;
  }
}

void eraseDots(Screen& screen, const Dots& dots) {
  for (const Dot& dot : dots) {
    if (screen.getPixel(dot.px, dot.py) == dot.colour) screen.setPixel(dot.px, dot.py, 0);
  }
}

bool overInnerField(float column, float row, float fieldColumns, float fieldRows) {
  return 1 < column && column < fieldColumns - 1 && 1 < row && row < fieldRows - 1;
}

void waitForPressOrKey(Program& program, float& buttons, std::string& key, float& mx, float& my, float fieldColumns,
                       float fieldRows) {
  Services& services = program.services;
  Dots dots = createDots(services);
  const bool elementEditor = fieldColumns < dotsAndClockBelowColumns;
  do {
    services.mouseShow();
    services.mouseStatus(buttons, mx, my);
    key = services.readKey();
    if (elementEditor) {
      showClock(program);
      float column = 0, row = 0;
      cellIndex(program.state.cellSize, mx, my, column, row);
      const bool shown = overInnerField(column, row, fieldColumns, fieldRows);
      for (Dot& dot : dots) moveDot(program.screen, dot, shown);
    }
  } while (buttons == 0 && key.empty());
  if (fieldColumns < eraseDotsBelowColumns) eraseDots(program.screen, dots);
}

void dragVector(Program& program, float& buttons, const std::string& key, float& x1, float& y1, float& x2, float& y2,
                float mx, float my, float fieldColumns, float fieldRows) {
  Services& services = program.services;
  const float cellSize = program.state.cellSize;
  const bool withClock = fieldColumns < dotsAndClockBelowColumns;
  const float maxX = static_cast<float>(static_cast<double>(fieldColumns) * cellSize);
  const float maxY = static_cast<float>(static_cast<double>(fieldRows) * cellSize);
  float bandLength = 0;
  x1 = mx;
  y1 = my;
  snapToCell(cellSize, x1, y1);
  do {
    do {
      services.mouseShow();
      services.mouseStatus(buttons, mx, my);
      if (withClock) showClock(program);
    } while (mx == x2 && my == y2 && buttons != 0 && key.empty());
    x2 = mx;
    y2 = my;
    if (x2 > maxX) x2 = maxX;
    if (y2 > maxY) y2 = maxY;
    services.mouseHide();
    eraseRubberBand(program, bandLength);
    drawRubberBand(program, x1, y1, x2, y2, bandLength, 0);
  } while (buttons != 0 && key.empty());
  eraseRubberBand(program, bandLength);
  snapToCell(cellSize, x2, y2);
  if (x2 != x1 || y2 != y1) drawVectorArrow(program.screen, x1, y1, x2, y2);
}

}  // namespace

void inputVector(Program& program, float& buttons, std::string& key, float& x1, float& y1, float& x2, float& y2,
                 float fieldColumns, float fieldRows, float& vectorDone) {
  vectorDone = 0;
  float mx = 0, my = 0;
  waitForPressOrKey(program, buttons, key, mx, my, fieldColumns, fieldRows);
  float column = 0, row = 0;
  cellIndex(program.state.cellSize, mx, my, column, row);
  const bool insideField = 1 <= column && column <= fieldColumns && 1 <= row && row <= fieldRows;
  if (buttons != 1 || !insideField) return;
  dragVector(program, buttons, key, x1, y1, x2, y2, mx, my, fieldColumns, fieldRows);
  vectorDone = 1;
}

void showClock(Program& program) {
  const float t = program.services.timerSeconds();
  if (std::fabs(std::floor(t) - static_cast<double>(t)) >= 0.1) return;
  Screen& screen = program.screen;
  screen.setTextColour(9);
  screen.printAt(28, 65, program.services.timeOfDay());
}

}  // namespace fraktalas
