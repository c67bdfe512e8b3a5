#include "engine/vector_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace fraktalas {

namespace {

double distance(float ax, float ay, float bx, float by) {
  const double dx = static_cast<double>(ax) - bx;
  const double dy = static_cast<double>(ay) - by;
  return std::sqrt(dx * dx + dy * dy);
}

// The direction (dx, dy) stored as float and divided by its float norm; false for a zero norm.
bool unitDirection(double dx, double dy, float& ux, float& uy) {
  ux = dx;
  uy = dy;
  const float norm = std::sqrt(static_cast<double>(ux) * ux + static_cast<double>(uy) * uy);
  if (norm == 0) return false;
  ux = ux / static_cast<double>(norm);
  uy = uy / static_cast<double>(norm);
  return true;
}

}  // namespace

void vectorLength(float x1, float y1, float x2, float y2, float& length) {
  const float dx = static_cast<double>(x2) - x1;
  const float dy = static_cast<double>(y2) - y1;
  length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
}

void rotationBetween(float x1, float x2, float bx1, float bx2, float y1, float y2, float by1,
                     float by2, float& c, float& s) {
  const double bdx = static_cast<double>(bx2) - bx1;
  const double bdy = static_cast<double>(by2) - by1;
  const double vdx = static_cast<double>(x2) - x1;
  const double vdy = static_cast<double>(y2) - y1;

  const float dot = bdx * vdx + bdy * vdy;
  c = dot / std::sqrt((bdx * bdx + bdy * bdy) * (vdx * vdx + vdy * vdy) + rotationDivisorGuard);
  // Only a dot product that overflowed single precision can leave the cosine outside [-1, 1];
  // the sine would then be the root of a negative number.
  c = std::clamp(c, -1.0f, 1.0f);
  s = std::sqrt(1.0 - static_cast<double>(c) * c);

  // A base or vector of zero length has no direction to choose a sign by.
  float ux = 0, uy = 0, vx = 0, vy = 0;
  if (!unitDirection(bdx, bdy, ux, uy) || !unitDirection(vdx, vdy, vx, vy)) return;
  chooseTurnSign(ux, uy, vx, vy, c, s);
}

void chooseTurnSign(float ux, float uy, float vx, float vy, float c, float& s) {
  float ax = 0, ay = 0, bx = 0, by = 0;
  rotatePoint(ux, uy, c, s, ax, ay);
  rotatePoint(ux, uy, c, -s, bx, by);
  const float dA = distance(ax, ay, vx, vy);
  const float dB = distance(bx, by, vx, vy);
  if (dA > dB) s = -s;
}

}  // namespace fraktalas
