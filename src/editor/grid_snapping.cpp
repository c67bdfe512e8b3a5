#include "editor/grid_snapping.hpp"

#include <cmath>

namespace fraktalas {

namespace {

// The +0.1 makes a point a tenth of a cell before a line already count as the next cell.
double biasedIndex(float cellSize, float v) {
  return std::floor(static_cast<double>(v) / cellSize + 0.1);
}

}  // namespace

void snapToCell(float cellSize, float& x, float& y) {
  x = static_cast<float>(biasedIndex(cellSize, x) * cellSize + cellSize / 2.0);
  y = static_cast<float>(biasedIndex(cellSize, y) * cellSize + cellSize / 2.0);
}

void cellIndex(float cellSize, float x, float y, float& column, float& row) {
  column = static_cast<float>(biasedIndex(cellSize, x));
  row = static_cast<float>(biasedIndex(cellSize, y));
}

}  // namespace fraktalas
