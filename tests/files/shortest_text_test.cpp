#include "files/shortest_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace fraktalas {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

// Each text worked out by hand: the fewest digits that round back to the value, fixed or
// scientific (two exponent digits at least) whichever is shorter, fixed on a tie, and a whole
// number written with its exact digits.
TEST(ShortestText, WritesTheFewestDigitsFixedOrScientific) {
  const struct {
    float value;
    const char* text;
  } floats[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1.0f, "1"},
      {-1.0f, "-1"},
      {0.1f, "0.1"},
      {0.5f, "0.5"},
      {250.0f, "250"},
      {-32767.0f, "-32767"},
      {123.456f, "123.456"},
      {1e7f, "1e+07"},
      {1234567.0f, "1234567"},
      {1e8f, "1e+08"},
      {123456792.0f, "123456792"},  // the float nearest 123456789: its digits, not "123456790"
      {1.5e-5f, "1.5e-05"},
      {0.0001f, "1e-04"},
      {1e-30f, "1e-30"},
      {3.4028235e38f, "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::min(), "1.1754944e-38"},
      {std::nextafter(0.1f, 1.0f), "0.10000001"},
      {infinity, "inf"},
      {-infinity, "-inf"},
  };
  for (const auto& [value, text] : floats) EXPECT_EQ(shortestText(value), text) << text;

  const struct {
    double value;
    const char* text;
  } doubles[] = {
      {0.1, "0.1"},
      {0.3, "0.3"},
      {1e23, "1e+23"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {123456789012345680.0, "123456789012345680"},
      {static_cast<double>(0.1f), "0.10000000149011612"},
  };
  for (const auto& [value, text] : doubles) EXPECT_EQ(shortestText(value), text) << text;
}

TEST(ShortestText, ReadsBackThroughDoubleWithAMarkedNegativeZero) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {-0.0f, "-0.0"},
      {0.0f, "0"},
      {0.1f, "0.1"},
      {-417.25f, "-417.25"},
      {123456792.0f, "123456792"},
      {1e-30f, "1e-30"},
      {0.0009765625f, "0.0009765625"},  // 2^-10: seven digits, ten decimals
      // Of all floats, these two alone: "7.038531e-26" reads as the double on the midpoint to the
      // next float up, which rounds to that one (its last bit is even), so the double's digits.
      {std::bit_cast<float>(0x15ae43fdu), "7.038530691851209e-26"},
      {std::bit_cast<float>(0x95ae43fdu), "-7.038530691851209e-26"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(readBackText(value), text) << text;
    std::string appended = "x";
    appendReadBackText(appended, value);
    EXPECT_EQ(appended, std::string("x") + text);
  }
}

}  // namespace
}  // namespace fraktalas
