// Grid look-ups of the editors, with their deliberate bias of +0.1 cell.
#pragma once

namespace fraktalas {

void snapToCell(float cellSize, float& x, float& y);
void cellIndex(float cellSize, float x, float y, float& column, float& row);

}  // namespace fraktalas
