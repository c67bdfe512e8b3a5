/*
 * Checks the length of a vector, the turning of a point by a pair (c, s), and the pair that turns
 * a base vector's direction onto another vector's. Results come back through reference parameters.
 * The pair that rotationBetween gives is meant to be handed to rotatePoint, and one test runs them
 * in that order.
 */
#include "engine/vector_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace fraktalas {
namespace {

TEST(VectorLength, IsTheEuclideanLength) {
  float length = 0;
  vectorLength(0, 0, 3, 4, length);
  EXPECT_EQ(length, 5.0f);
  vectorLength(10, 20, 10, 20, length);
  EXPECT_EQ(length, 0.0f);
  vectorLength(7, -2, 4, 2, length);
  EXPECT_EQ(length, 5.0f);
}

TEST(RotatePoint, TurnsByThePair) {
  float p = 0, q = 0;
  // With s = -1 the point (1, 0) goes to (0, 1), down the screen; s = +1 sends it up.
  rotatePoint(1, 0, 0, -1, p, q);
  EXPECT_EQ(p, 0.0f);
  EXPECT_EQ(q, 1.0f);
  rotatePoint(1, 0, 0, 1, p, q);
  EXPECT_EQ(p, 0.0f);
  EXPECT_EQ(q, -1.0f);
  rotatePoint(2, 3, 1, 0, p, q);
  EXPECT_EQ(p, 2.0f);
  EXPECT_EQ(q, 3.0f);
}

struct TurnCase {
  const char* name;
  float x1, y1, x2, y2;      // V
  float bx1, by1, bx2, by2;  // B
  float c, s;
};

TEST(RotationBetween, SignConventionAndDegenerateVectors) {
  const TurnCase cases[] = {
      {"V along B", 5, 5, 105, 5, 0, 0, 20, 0, 1, 0},
      {"V against B", 105, 5, 5, 5, 0, 0, 20, 0, -1, 0},
      {"V down the screen", 0, 0, 0, 50, 0, 0, 100, 0, 0, -1},
      {"V up the screen", 0, 0, 0, -50, 0, 0, 100, 0, 0, 1},
      {"zero base", 0, 0, 30, 40, 0, 0, 0, 0, 0, 1},
      {"zero vector", 7, 9, 7, 9, 0, 0, 20, 0, 0, 1},
      {"both zero", 7, 9, 7, 9, 3, 3, 3, 3, 0, 1},
  };
  // A vector without length has no direction; whichever of the two it is, the expected pair is
  // then (0, 1), not the identity (1, 0).
  for (const TurnCase& t : cases) {
    // 9 can't be a sine or cosine, so a result that was never written fails.
    float c = 9, s = 9;
    // The call takes the x values of both vectors before their y values, unlike the fields of
    // TurnCase, which go point by point.
    rotationBetween(t.x1, t.x2, t.bx1, t.bx2, t.y1, t.y2, t.by1, t.by2, c, s);
    EXPECT_NEAR(c, t.c, 1e-6) << t.name;
    EXPECT_NEAR(s, t.s, 1e-6) << t.name;
  }
}

// Whatever the angle, the pair turns the base direction onto the vector's direction (no
// reflection): c = cos(phi), s = -sin(phi) with phi counted from +x towards +y.
TEST(RotationBetween, CarriesTheBaseOntoTheVectorAtEveryAngle) {
  for (int degrees = 0; degrees < 360; degrees += 15) {
    const double phi = degrees * std::numbers::pi / 180;
    // Lengths 80 and 40 and a start away from the origin: neither may influence the pair.
    const float x2 = static_cast<float>(100 + 80 * std::cos(phi));
    const float y2 = static_cast<float>(200 + 80 * std::sin(phi));
    float c = 0, s = 0, p = 0, q = 0;
    rotationBetween(100, x2, 0, 40, 200, y2, 0, 0, c, s);
    EXPECT_NEAR(c, std::cos(phi), 1e-5) << degrees;
    EXPECT_NEAR(s, -std::sin(phi), 1e-5) << degrees;
    rotatePoint(1, 0, c, s, p, q);
    EXPECT_NEAR(p, std::cos(phi), 1e-5) << degrees;
    EXPECT_NEAR(q, std::sin(phi), 1e-5) << degrees;
  }
}

TEST(RotationBetween, HugeFiniteVectorsGiveNoNaN) {
  const float big = std::numeric_limits<float>::max();
  float c = 0, s = 0;
  // big - (-big) exceeds the float range, and dividing one infinity by another would give NaN.
  rotationBetween(-big, big, 0, 20, 0, big / 2, 0, 0, c, s);
  EXPECT_FALSE(std::isnan(c));
  EXPECT_FALSE(std::isnan(s));
  EXPECT_LE(std::fabs(c), 1.0f);
  float length = 0;
  vectorLength(-big, 0, big, 0, length);
  // An infinite length is acceptable here, NaN isn't.
  EXPECT_FALSE(std::isnan(length));
}

}  // namespace
}  // namespace fraktalas
