#include "engine/private/element_copy.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "platform/bit_copy.hpp"

namespace fraktalas {
namespace {

void expectSameTurn(const VectorRec& v, float width) {
  const ContourTurn general = turnOnto(v, width);
  const ContourTurn base = turnOntoBase(v, width);
  ASSERT_EQ(bitCopy<std::uint32_t>(base.length), bitCopy<std::uint32_t>(general.length))
      << v.x1 << "," << v.y1 << " -> " << v.x2 << "," << v.y2 << " width " << width;
  ASSERT_EQ(bitCopy<std::uint32_t>(base.c), bitCopy<std::uint32_t>(general.c))
      << v.x1 << "," << v.y1 << " -> " << v.x2 << "," << v.y2 << " width " << width;
  ASSERT_EQ(bitCopy<std::uint32_t>(base.s), bitCopy<std::uint32_t>(general.s))
      << v.x1 << "," << v.y1 << " -> " << v.x2 << "," << v.y2 << " width " << width;
}

// The turn onto the replacement's base must be the general turn bit for bit, also where the
// two candidate signs nearly tie (vectors close to the base's direction or its reverse).
TEST(TurnOntoBase, IsTheGeneralTurnBitForBit) {
  const float big = std::numeric_limits<float>::max();
  std::vector<VectorRec> vectors = {
      {0, 0, 0, 0},
      {5, 5, 7, 7},
      {0, 100, 0, 0},
      {100, 0, 0, 0},
      {0, 0, 0, 50},
      {0, 0, 0, -50},
      {-big, big, 0, big},
      {0, big, 0, -big},
      {1e-30f, 0, 0, 1e-30f},
      {300, 300.00003f, 200, 200},
      {-0.0f, 0.0f, 0.0f, -0.0f},
  };
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> coordinate(-1000, 1000);
  std::uniform_int_distribution<int> exponent(1, 40);
  for (int i = 0; i < 20000; ++i) {
    const float x1 = coordinate(random), y1 = coordinate(random), x2 = coordinate(random);
    const float dx = x2 - x1;
    const float tilt = std::ldexp(coordinate(random) / 1000, -exponent(random));
    vectors.push_back({x1, x2, y1, coordinate(random)});
    vectors.push_back({x1, x2, y1, y1 + dx * tilt});       // nearly along or against the base
    vectors.push_back({x1, x1 + dx * tilt, y1, y1 + dx});  // nearly upright
  }
  for (float width : {20.0f, 37.5f, 1000.0f, 1e-3f, 1e20f})
    for (const VectorRec& v : vectors) expectSameTurn(v, width);
}

// One coordinate of a copy, one scalar operation after another.
// Out of line, as in the passes: inlined beside the scalar formulas, GCC 12 compiled the pair
// correctly where it left a rounding out of the passes' copy.
[[gnu::noinline]] void layOutOfLine(const VectorRec& contour, const ContourTurn& turn, float ex,
                                    float ey, float width, float& x, float& y) {
  layElementPoint(contour, turn, ex, ey, width, x, y);
}

[[gnu::noinline]] void layTameOutOfLine(const VectorRec& contour, const ContourTurn& turn, float ex,
                                        float ey, float width, float& x, float& y) {
  layTameElementPoint(originPair(contour), turn, pointPairs(ex, ey), width, x, y);
}

float scalarCoordinate(float p, float elementWidth, float length, float origin) {
  constexpr double largest = std::numeric_limits<float>::max();
  const double offset =
      p == 0 ? static_cast<double>(p) : static_cast<double>(p) / elementWidth * length;
  return static_cast<float>(std::clamp(offset + origin, -largest, largest));
}

// Both ways of laying a point, each against the scalar operations: layElementPoint everywhere,
// layTameElementPoint wherever staysFinite lets it (most cases, but not those near the largest
// float: huge lengths and far starts).
TEST(ElementCopy, BothCoordinatesAsTheScalarOperationsGiveThemBitForBit) {
  constexpr float inf = std::numeric_limits<float>::infinity(),
                  big = std::numeric_limits<float>::max();
  std::mt19937 random(17);
  std::uniform_real_distribution<float> unit(-1, 1), coordinate(-700, 700), exponent(-30, 38);
  const float specials[] = {0.0f, -0.0f, 1e-30f, -1e-30f, big, -big, 3e38f, inf, 2.5e36f};
  const float farStarts[] = {9e37f, -9.9e37f, 2e38f, -3e38f, big};
  std::uniform_int_distribution<std::size_t> farStart(0, std::size(farStarts) - 1);
  int tame = 0;
  for (int n = 0; n < 200000; ++n) {
    const bool special = n % 10 == 0;
    VectorRec contour{coordinate(random), coordinate(random), coordinate(random),
                      coordinate(random)};
    if (n % 13 == 0) contour.x1 = farStarts[farStart(random)];
    if (n % 17 == 0) contour.y1 = -farStarts[farStart(random)];
    ContourTurn turn;
    turn.length = special ? specials[static_cast<std::size_t>(n / 10) % std::size(specials)]
                          : std::pow(10.0f, exponent(random) / 10);
    turn.c = unit(random);
    turn.s = unit(random);
    const float width = n % 3 == 0 ? 20.0f : std::abs(coordinate(random)) + 1e-3f;
    const float ex = n % 7 == 0 ? 0.0f : coordinate(random),
                ey = n % 11 == 0 ? 0.0f : coordinate(random);
    float x = 0, y = 0;
    layOutOfLine(contour, turn, ex, ey, width, x, y);
    float p = 0, q = 0;
    rotatePoint(ex, ey, turn.c, turn.s, p, q);
    ASSERT_EQ(bitCopy<std::uint32_t>(x),
              bitCopy<std::uint32_t>(scalarCoordinate(p, width, turn.length, contour.x1)))
        << n;
    ASSERT_EQ(bitCopy<std::uint32_t>(y),
              bitCopy<std::uint32_t>(scalarCoordinate(q, width, turn.length, contour.y1)))
        << n;
    if (!staysFinite(contour, turn, pointReach(ex, ey), width)) continue;
    ++tame;
    layTameOutOfLine(contour, turn, ex, ey, width, x, y);
    ASSERT_EQ(bitCopy<std::uint32_t>(x),
              bitCopy<std::uint32_t>(scalarCoordinate(p, width, turn.length, contour.x1)))
        << "tame " << n;
    ASSERT_EQ(bitCopy<std::uint32_t>(y),
              bitCopy<std::uint32_t>(scalarCoordinate(q, width, turn.length, contour.y1)))
        << "tame " << n;
  }
  EXPECT_GT(tame, 100000);
  EXPECT_LT(tame, 190000);
}

}  // namespace
}  // namespace fraktalas
