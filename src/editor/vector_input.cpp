/*
 * Waits for a press or a key, then turns a left press inside the field into a dragged, snapped
 * vector. The waiting loop polls mouse and keyboard and, in a narrow field, also prints the clock
 * and moves dots; the drag loop redraws a rubber band until the button goes up. The dots stand in
 * the picture itself, each remembering the pixel it covers, so moving, clock printing and erasing
 * must keep that memory in step with the screen.
 */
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
// Fields from 30 up to 50 columns get dots that are never moved, so there the erase only writes
// back what createDots read.
constexpr float eraseDotsBelowColumns = 50;
constexpr int dotCount = 20;
constexpr int clockRow = 28, clockColumn = 65, clockLength = 8;

struct Dot {
  float x = 0, y = 0;
  float vx = 0, vy = 0;
  float px = 0, py = 0;  // where its pixel stands on the screen
  int colour = 0;
  int under = 0;  // what the picture holds at (px, py): the erase puts it back
};

using Dots = std::array<Dot, dotCount>;

// For r in [0, 1) floor(9r) is 0..8: an even result gives +0.25, an odd one -0.25. So 0.5 gives 4
// and +0.25, 0.2 gives 1 and -0.25.
float plusOrMinusQuarter(float r) {
  return std::fmod(std::floor(9.0 * r), 2.0) == 0 ? 0.25f : -0.25f;
}

Dots createDots(Services& services, const Screen& screen) {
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
    // 1..14, never 0, because moveDot takes 0 for empty ground.
    dot.colour = static_cast<int>(std::floor(14.0 * r5)) + 1;
  }
  // Read once no dot is drawn: the first erase of each puts back what it found.
  for (Dot& dot : dots) dot.under = screen.getPixel(dot.px, dot.py);
  return dots;
}

// Positions move in quarters, so several of them share a pixel: 100 and 100.25 both round to 100.
bool samePixel(float ax, float ay, float bx, float by) {
  return roundHalfEven(ax) == roundHalfEven(bx) && roundHalfEven(ay) == roundHalfEven(by);
}

// What the picture beneath the dots holds at (x, y). Where a dot stands, the screen may show a
// dot; the dot knows what is under it.
int pictureAt(const Screen& screen, const Dots& dots, float x, float y) {
  // Two dots on one pixel hold the same under value, so the first match will do.
  for (const Dot& dot : dots)
    if (samePixel(dot.px, dot.py, x, y)) return dot.under;
  return screen.getPixel(x, y);
}

// Turns the dot at obstacles, steps it, puts the old pixel back and, if shown, draws the new one.
// While hidden the dot travels on, but px, py and under stay together, so each call rewrites the
// same picture pixel.
void moveDot(Screen& screen, Dots& dots, Dot& dot, bool shown) {
  // Any non-zero pixel beside the dot turns it, be it part of the picture or another dot.
  if (screen.getPixel(dot.x + 1.0, dot.y) != 0 || screen.getPixel(dot.x - 1.0, dot.y) != 0)
    dot.vx = -dot.vx;
  if (screen.getPixel(dot.x, dot.y + 1.0) != 0 || screen.getPixel(dot.x, dot.y - 1.0) != 0)
    dot.vy = -dot.vy;
  dot.x = dot.x + dot.vx;
  dot.y = dot.y + dot.vy;
  screen.setPixel(dot.px, dot.py, dot.under);
  if (shown) {
    // px and py must still be the old place here: a quarter step within the same pixel then finds
    // this very dot and keeps its under value.
    dot.under = pictureAt(screen, dots, dot.x, dot.y);
    screen.setPixel(dot.x, dot.y, dot.colour);
    dot.px = dot.x;
    dot.py = dot.y;
  }
}

bool inClockCells(float x, float y) {
  // Text rows and columns count from 1 and pixels from 0, hence the minus one; the right and
  // bottom edges are excluded.
  const long px = roundHalfEven(x), py = roundHalfEven(y);
  const long left = (clockColumn - 1) * Screen::cellWidth,
             top = (clockRow - 1) * Screen::cellHeight;
  return px >= left && px < left + clockLength * Screen::cellWidth && py >= top &&
         py < top + Screen::cellHeight;
}

// The clock paints its cells whole, over any dot there: what it printed is the picture now.
void takeInTheClock(const Screen& screen, Dots& dots) {
  for (Dot& dot : dots)
    if (inClockCells(dot.px, dot.py)) dot.under = screen.getPixel(dot.px, dot.py);
}

void eraseDots(Screen& screen, const Dots& dots) {
  for (const Dot& dot : dots) screen.setPixel(dot.px, dot.py, dot.under);
}

// Strict on both sides: in a field of 20 columns, columns 1 and 19 are already out.
bool overInnerField(float column, float row, float fieldColumns, float fieldRows) {
  return 1 < column && column < fieldColumns - 1 && 1 < row && row < fieldRows - 1;
}

void waitForPressOrKey(Program& program, float& buttons, std::string& key, float& mx, float& my,
                       float fieldColumns, float fieldRows) {
  Services& services = program.services;
  Dots dots = createDots(services, program.screen);
  const bool elementEditor = fieldColumns < dotsAndClockBelowColumns;
  do {
    services.mouseShow();
    services.mouseStatus(buttons, mx, my);
    key = services.readKey();
    if (elementEditor) {
      // Must come before the dots move, or moveDot would put pixels from before the print back
      // into the fresh digits.
      if (showClock(program)) takeInTheClock(program.screen, dots);
      float column = 0, row = 0;
      cellIndex(program.state.cellSize, mx, my, column, row);
      const bool shown = overInnerField(column, row, fieldColumns, fieldRows);
      for (Dot& dot : dots) moveDot(program.screen, dots, dot, shown);
    }
  } while (buttons == 0 && key.empty());
  // The dots go before the drag starts drawing over the same picture.
  if (fieldColumns < eraseDotsBelowColumns) eraseDots(program.screen, dots);
}

// Ends on release. The key is not read again here, so one that came together with the press ends
// both loops after a single round.
void dragVector(Program& program, float& buttons, const std::string& key, float& x1, float& y1,
                float& x2, float& y2, float mx, float my, float fieldColumns, float fieldRows) {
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
    // Idles while the mouse rests, so the band is redrawn only on a change. Beyond maxX or maxY
    // the clamped x2, y2 differ from the mouse, and every round redraws.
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
  // An end that snaps back onto the start draws no arrow, yet inputVector still sets vectorDone to
  // 1, so callers can receive a vector of no length.
  if (x2 != x1 || y2 != y1) drawVectorArrow(program.screen, x1, y1, x2, y2);
}

}  // namespace

// A key alone, another button or a press outside the field leaves vectorDone at 0 and the four
// coordinates untouched.
void inputVector(Program& program, float& buttons, std::string& key, float& x1, float& y1,
                 float& x2, float& y2, float fieldColumns, float fieldRows, float& vectorDone) {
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

bool showClock(Program& program) {
  const float t = program.services.timerSeconds();
  // At 12.05 s the fraction is 0.05 and the clock prints; at 12.5 s it does not. Frequent polling
  // prints it several times a second.
  if (std::fabs(std::floor(t) - static_cast<double>(t)) >= 0.1) return false;
  Screen& screen = program.screen;
  screen.setTextColour(9);
  screen.printAt(clockRow, clockColumn, program.services.timeOfDay());
  return true;
}

}  // namespace fraktalas
