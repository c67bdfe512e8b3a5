// Laying one element vector onto one contour vector: the turn and scale taken from the contour
// vector, and the end points of the copy. Shared by every way of running the passes, so that
// they all perform the same operations on the same numbers.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/vector_rec.hpp"
#include "engine/vector_geometry.hpp"

namespace fraktalas {

// Length and turn of the contour vector that an element copy is laid onto.
struct ContourTurn {
  float length = 0, c = 0, s = 0;
};

inline ContourTurn turnOnto(const VectorRec& v, float elementWidth) {
  ContourTurn turn;
  vectorLength(v.x1, v.y1, v.x2, v.y2, turn.length);
  rotationBetween(v.x1, v.x2, 0, elementWidth, v.y1, v.y2, 0, 0, turn.c, turn.s);
  return turn;
}

// turnOnto for the base from (0, 0) to (elementWidth, 0), elementWidth > 0: bit for bit the
// same turn without the work that this base makes trivial. The base's unit direction is exactly
// (1, 0), and the vector's length is the norm of its direction. The candidates (c, -s) and (c, s)
// lie at squared distances from the vector's unit direction that differ by 4 s vy; where that
// difference is far above the rounding of the distances, the sign follows from vy alone.
inline ContourTurn turnOntoBase(const VectorRec& v, float elementWidth) {
  ContourTurn turn;
  const double vdx = static_cast<double>(v.x2) - v.x1;
  const double vdy = static_cast<double>(v.y2) - v.y1;
  const float dx = vdx, dy = vdy;
  turn.length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  const double bdx = elementWidth;
  const float dot = bdx * vdx + 0.0 * vdy;
  turn.c = dot / std::sqrt(bdx * bdx * (vdx * vdx + vdy * vdy) + rotationDivisorGuard);
  turn.c = std::clamp(turn.c, -1.0f, 1.0f);
  turn.s = std::sqrt(1.0 - static_cast<double>(turn.c) * turn.c);
  if (turn.length == 0) return turn;
  if (4.0 * turn.s * std::fabs(static_cast<double>(dy)) > 2e-4 * turn.length) {
    if (dy > 0) turn.s = -turn.s;
  } else {
    chooseTurnSign(1, 0, dx / static_cast<double>(turn.length),
                   dy / static_cast<double>(turn.length), turn.c, turn.s);
  }
  return turn;
}

// A coordinate of a copy: the turned element point p, already scaled from the base onto the
// contour vector, offset from its start. A point on the base's start stays on the vector's start
// even when the length has overflowed; a coordinate that overflows stays at the largest finite
// value, so that later passes never compute with infinities.
inline float placeCoordinate(float p, double scaled, float origin) {
  constexpr double largest = std::numeric_limits<float>::max();
  const double offset = p == 0 ? static_cast<double>(p) : scaled;
  return static_cast<float>(std::clamp(offset + origin, -largest, largest));
}

// Both coordinates of a point as one pair of doubles (a GCC and Clang vector extension): lane by
// lane the operations are the scalar ones, so the results are the same bits, and a processor with
// paired doubles does each in one instruction.
using CoordinatePair = double __attribute__((vector_size(16)));

// An element point as the two pairs that turning it takes, (ex, ey) and (ey, -ex): worked out
// once for all the contour vectors of a pass.
struct ElementPointPairs {
  CoordinatePair along, across;
};

inline ElementPointPairs pointPairs(float ex, float ey) {
  return {CoordinatePair{ex, ey}, CoordinatePair{ey, -ex}};
}

using FloatPair = float __attribute__((vector_size(8)));

// The element point turned by rotatePoint and scaled from the base onto the contour vector, both
// coordinates at once: the turned point as rotatePoint stores it, and its scaling. The turned
// point is rounded to single precision by converting the pair as a whole: GCC 12 at -O2 leaves
// that rounding out of a pair built from two floats rounded one by one.
struct ScaledPoint {
  CoordinatePair rounded, scaled;
};

inline ScaledPoint scaledPoint(const ContourTurn& turn, const ElementPointPairs& point,
                               float elementWidth) {
  const CoordinatePair turned =
      point.along * static_cast<double>(turn.c) + point.across * static_cast<double>(turn.s);
  const CoordinatePair rounded =
      __builtin_convertvector(__builtin_convertvector(turned, FloatPair), CoordinatePair);
  return {rounded, rounded / static_cast<double>(elementWidth) * static_cast<double>(turn.length)};
}

// The copy of an element point laid onto the contour vector: scaledPoint, then placeCoordinate.
inline void layElementPoint(const VectorRec& contour, const ContourTurn& turn,
                            const ElementPointPairs& point, float elementWidth, float& x,
                            float& y) {
  const ScaledPoint p = scaledPoint(turn, point, elementWidth);
  x = placeCoordinate(static_cast<float>(p.rounded[0]), p.scaled[0], contour.x1);
  y = placeCoordinate(static_cast<float>(p.rounded[1]), p.scaled[1], contour.y1);
}

// |x| + |y| of an element point: the point turned about the origin reaches no further along
// either axis. The element's reach is the largest of its points'.
inline double pointReach(float x, float y) { return std::fabs(double{x}) + std::fabs(double{y}); }

// Whether every copy of an element of that reach laid onto the contour vector stays far inside
// the finite floats (false for infinities and NaN, and for a length with its sign bit set, which
// a norm never has). Then the clamp of placeCoordinate never acts, and a point on the base's
// start, a zero scaled by a finite length, stays a zero of its sign: layTameElementPoint gives
// the bits of layElementPoint.
inline bool staysFinite(const VectorRec& contour, const ContourTurn& turn, double reach,
                        float elementWidth) {
  constexpr double bound = 1e38;  // a third of the largest float: far above the roundings here
  return !std::signbit(turn.length) &&
         reach / elementWidth * turn.length +
                 std::max(std::fabs(contour.x1), std::fabs(contour.y1)) <=
             bound;
}

// The contour vector's start as a pair, for layTameElementPoint.
inline CoordinatePair originPair(const VectorRec& contour) {
  return __builtin_convertvector((FloatPair{contour.x1, contour.y1}), CoordinatePair);
}

// layElementPoint for a contour vector whose copies staysFinite, both coordinates placed at once.
inline void layTameElementPoint(CoordinatePair origin, const ContourTurn& turn,
                                const ElementPointPairs& point, float elementWidth, float& x,
                                float& y) {
  const FloatPair placed =
      __builtin_convertvector(scaledPoint(turn, point, elementWidth).scaled + origin, FloatPair);
  x = placed[0];
  y = placed[1];
}

inline void layElementPoint(const VectorRec& contour, const ContourTurn& turn, float ex, float ey,
                            float elementWidth, float& x, float& y) {
  layElementPoint(contour, turn, pointPairs(ex, ey), elementWidth, x, y);
}

inline VectorRec layElementVector(const VectorRec& contour, const ContourTurn& turn,
                                  const VectorRec& e, float elementWidth) {
  VectorRec copy;
  layElementPoint(contour, turn, e.x1, e.y1, elementWidth, copy.x1, copy.y1);
  layElementPoint(contour, turn, e.x2, e.y2, elementWidth, copy.x2, copy.y2);
  return copy;
}

}  // namespace fraktalas
