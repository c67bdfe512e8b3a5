// Length of a vector, the turn that carries a base direction onto a vector's direction, and the
// turning of a point by such a turn. Stored quantities are float, expressions computed in double.
#pragma once

namespace fraktalas {

void vectorLength(float x1, float y1, float x2, float y2, float& length);
// V from (x1, y1) to (x2, y2), base B from (bx1, by1) to (bx2, by2); x values first.
void rotationBetween(float x1, float x2, float bx1, float bx2, float y1, float y2, float by1, float by2,
                     float& c, float& s);
void rotatePoint(float x, float y, float c, float s, float& p, float& q);

}  // namespace fraktalas
