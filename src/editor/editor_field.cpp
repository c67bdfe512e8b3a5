#include "editor/editor_field.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/bevel_frame.hpp"

namespace fraktalas {

namespace {

constexpr float fieldEnd = 450;
constexpr int scribblesPerCell = 5;
constexpr int fillColour = 7, ringColour = 2, borderColour = 8;
static_assert(ringColour != fillColour && borderColour != fillColour,
              "the boxes are told from the fill by colour");

void drawCellBoxes(Screen& screen, float cx, float cy, float h) {
  for (int k = 0; k <= 10; k += 2)
    screen.drawBox(cx - h + k, cy - h + k, cx + h - k, cy + h - k, ringColour);
  screen.drawBox(cx - h, cy - h, cx + h, cy + h, borderColour);
}

// The boxes of a cell as a picture the size of the cell, see-through where the fill shows. Where
// the cell's corners fall on whole pixels every cell's boxes are the same pixels, so they are
// drawn once, where the first cell goes, and read back. A cell narrower than the innermost box
// is left to drawCellBoxes.
struct CellBoxes {
  long columns = 0;
  std::vector<std::uint8_t> picture;
};

std::optional<CellBoxes> cellBoxesPicture(Screen& screen, float cx, float cy, float h) {
  const double left = cx - h, top = cy - h;
  if (left != std::floor(left) || top != std::floor(top) || h != std::floor(h) || h < 5)
    return std::nullopt;
  CellBoxes boxes{static_cast<long>(2 * h) + 1, {}};
  if (left < 0 || top < 0 || left + boxes.columns > Screen::width ||
      top + boxes.columns > Screen::height)
    return std::nullopt;
  screen.fillBox(cx - h, cy - h, cx + h, cy + h, fillColour);
  drawCellBoxes(screen, cx, cy, h);
  for (long y = 0; y < boxes.columns; ++y)
    for (long x = 0; x < boxes.columns; ++x)
      boxes.picture.push_back(screen.at(int(left + x), int(top + y)));
  return boxes;
}

// The five scribbles of a cell, from the current point on; a stencil keeps pixels out of them.
void drawScribbles(Program& program, float cx, float cy, float h,
                   const Screen::Stencil* stencil = nullptr) {
  const float cellSize = program.state.cellSize;
  for (int i = 0; i < scribblesPerCell; ++i) {
    const float r1 = program.services.randomUnit();
    const float r2 = program.services.randomUnit();
    const int colour = program.services.randomColour();
    const double x = cx - h + r1 * (cellSize - 2.0), y = cy - h + r2 * (cellSize - 2.0);
    if (stencil) {
      program.screen.drawLineToThrough(x, y, colour, *stencil);
    } else {
      program.screen.drawLineTo(x, y, colour);
    }
  }
}

// Each cell filled, scribbled on and boxed in turn.
void drawCellByCell(Program& program, float h) {
  Screen& screen = program.screen;
  const float cellSize = program.state.cellSize;
  for (float x = cellSize; x <= fieldEnd; x = x + cellSize) {
    for (float y = cellSize; y <= fieldEnd; y = y + cellSize) {
      // The fill leaves the current point at its second corner, where the first scribble starts.
      screen.fillBox(x - h, y - h, x + h, y + h, fillColour);
      drawScribbles(program, x, y, h);
      drawCellBoxes(screen, x, y, h);
    }
  }
}

// The same picture as drawCellByCell. The cells overlap only along their borders, which every
// cell boxes in the same colour, and each cell's scribbles stay inside it, under its boxes where
// they cross them. So the filled and boxed cells are laid over the whole field at once, as a tile
// one cell step wide, and each cell is then scribbled on, from its fill's second corner, through
// a stencil of the boxes along its row of cells.
void drawTiledCells(Program& program, float h, const CellBoxes& boxes) {
  Screen& screen = program.screen;
  const float cellSize = program.state.cellSize;
  float lastCentre = cellSize;
  while (lastCentre + cellSize <= fieldEnd) lastCentre = lastCentre + cellSize;
  const long step = boxes.columns - 1;  // the next cell's border is this cell's far border
  const auto first = static_cast<long>(cellSize - h), end = static_cast<long>(lastCentre + h);
  std::vector<std::uint8_t> tile;
  for (long y = 0; y < step; ++y)
    for (long x = 0; x < step; ++x)
      tile.push_back(boxes.picture[static_cast<std::size_t>(y * boxes.columns + x)]);
  screen.fillTiled(first, first, end, end, step, tile);

  std::vector<std::uint8_t> band(static_cast<std::size_t>(boxes.columns * Screen::width),
                                 fillColour);
  for (long y = 0; y < boxes.columns; ++y)
    for (long left = first; left < end; left += step)
      std::copy_n(boxes.picture.begin() + y * boxes.columns, boxes.columns,
                  band.begin() + y * Screen::width + left);
  for (float x = cellSize; x <= fieldEnd; x = x + cellSize) {
    for (float y = cellSize; y <= fieldEnd; y = y + cellSize) {
      const Screen::Stencil stencil{static_cast<long>(y - h), band, fillColour};
      screen.moveTo(x + h, y + h);
      drawScribbles(program, x, y, h, &stencil);
    }
  }
  screen.moveTo(lastCentre + h, lastCentre + h);  // where the last box leaves it
}

}  // namespace

void drawElementGrid(Program& program) {
  const float cellSize = program.state.cellSize;
  if (!(cellSize > 0)) return;  // no field without a cell size
  const float h = cellSize / 2;
  if (cellSize > fieldEnd) return drawBevelFrame(program.screen, h, h, fieldEnd, fieldEnd);
  if (const std::optional<CellBoxes> boxes =
          cellBoxesPicture(program.screen, cellSize, cellSize, h)) {
    drawTiledCells(program, h, *boxes);
  } else {
    drawCellByCell(program, h);
  }
  drawBevelFrame(program.screen, h, h, fieldEnd, fieldEnd);
}

void drawThickLine(Screen& screen, float x1, float y1, float x2, float y2, float colour) {
  const int c = static_cast<int>(roundHalfEven(colour));
  screen.drawLine(x1, y1, x2, y2, c);
  screen.drawLine(x1, y1 + 1.0, x2, y2 + 1.0, c);
  screen.drawLine(x1, y1 - 1.0, x2, y2 - 1.0, c);
  screen.drawLine(x1 + 1.0, y1, x2 + 1.0, y2, c);
  screen.drawLine(x1 - 1.0, y1, x2 - 1.0, y2, c);
}

void drawVectorArrow(Screen& screen, float x1, float y1, float x2, float y2) {
  if (x1 == x2 && y1 == y2) return;
  drawThickLine(screen, x1, y1, x2, y2, 1);
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  const float length =
      static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
  const float ux = static_cast<float>(dx / static_cast<double>(length));
  const float uy = static_cast<float>(dy / static_cast<double>(length));
  // The head reaches back a tenth of the length and spreads a twentieth to each side.
  const double backX = x2 - static_cast<double>(length) * ux / 10;
  const double backY = y2 - static_cast<double>(length) * uy / 10;
  const double sideX = static_cast<double>(length) * uy / 20;
  const double sideY = static_cast<double>(length) * ux / 20;
  drawThickLine(screen, static_cast<float>(backX), static_cast<float>(backY), x2, y2, 11);
  drawThickLine(screen, static_cast<float>(backX + sideX), static_cast<float>(backY - sideY), x2,
                y2, 11);
  drawThickLine(screen, static_cast<float>(backX - sideX), static_cast<float>(backY + sideY), x2,
                y2, 11);
  screen.drawCircle(x1, y1, 2, 1);
  screen.drawCircle(x1, y1, 1, 14);
  screen.drawCircle(x2, y2, 2, 1);
  screen.drawCircle(x2, y2, 1, 14);
}

}  // namespace fraktalas
