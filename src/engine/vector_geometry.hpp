// Length of a vector, the turn that carries a base direction onto a vector's direction, and the
// turning of a point by such a turn. Stored quantities are float, expressions computed in double.
#pragma once

namespace fraktalas {

void vectorLength(float x1, float y1, float x2, float y2, float& length);
// V from (x1, y1) to (x2, y2), base B from (bx1, by1) to (bx2, by2); x values first.
void rotationBetween(float x1, float x2, float bx1, float bx2, float y1, float y2, float by1,
                     float by2, float& c, float& s);
// Inline: it runs twice for every vector that a pass produces.
inline void rotatePoint(float x, float y, float c, float s, float& p, float& q) {
  p = static_cast<double>(x) * c + static_cast<double>(y) * s;
  q = static_cast<double>(y) * c - static_cast<double>(x) * s;
}

// Added under the root of the cosine's divisor, so that it stays above 0 for vectors of zero
// length.
inline constexpr double rotationDivisorGuard = 0.00001f;
// The sign of s: of the turns (c, s) and (c, -s) of the unit direction (ux, uy), keeps the one
// that lands nearer to the unit direction (vx, vy); s stays positive on a tie.
void chooseTurnSign(float ux, float uy, float vx, float vy, float c, float& s);

}  // namespace fraktalas
