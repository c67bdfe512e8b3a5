/*
 * Holds shortestText to the exact output of std::to_chars for floats and doubles. Chosen edge
 * values come first, then random bit patterns and random coordinates from one generator with a
 * fixed seed, so a failure repeats on the next run.
 */
#include "files/shortest_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace fraktalas {
namespace {

template <typename Number>
std::string toChars(Number value) {
  // The shortest form of a double takes at most 24 characters, so the buffer suffices. to_chars
  // writes no terminating zero; result.ptr marks the end.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Number and Bits must have the same size, as the copy takes sizeof value bytes from bits.
template <typename Number, typename Bits>
Number fromBits(Bits bits) {
  Number value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(ShortestText, WritesAsToCharsDoes) {
  // to_chars takes the shorter of plain and exponent notation, and plain on a tie: 20000 and 2e+04
  // both have 5 characters, so 20000 stays, while 1e7 becomes 1e+07.
  const float floats[] = {0.0f,
                          -0.0f,
                          1.0f,
                          -1.0f,
                          0.1f,
                          0.5f,
                          100.0f,
                          250.0f,
                          20000.0f,
                          32767.0f,
                          -32767.0f,
                          123456.0f,
                          1e7f,
                          1e8f,
                          1.5e-5f,
                          1e-30f,
                          3.4028235e38f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::min(),
                          std::nextafter(0.1f, 1.0f),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  for (float value : floats) EXPECT_EQ(shortestText(value), toChars(value)) << value;
  const double doubles[] = {0.1, 1e23, 5e-324, 1.7976931348623157e308, 123456789012345680.0, 0.3};
  for (double value : doubles) EXPECT_EQ(shortestText(value), toChars(value)) << value;

  std::mt19937_64 random(2024);
  for (int i = 0; i < 200000; ++i) {
    // Random bits reach every exponent, subnormals and infinities included; NaNs are skipped.
    const auto bits = static_cast<std::uint32_t>(random());
    const float value = fromBits<float>(bits);
    if (std::isnan(value)) continue;
    ASSERT_EQ(shortestText(value), toChars(value)) << bits;
  }
  for (int i = 0; i < 50000; ++i) {
    const double value = fromBits<double>(random());
    if (std::isnan(value)) continue;
    ASSERT_EQ(shortestText(value), toChars(value)) << value;
  }
  // Random bits seldom fall in this range, so it gets a run of its own.
  std::uniform_real_distribution<float> coordinates(-32767.0f, 32767.0f);
  for (int i = 0; i < 100000; ++i) {
    const float value = coordinates(random);
    ASSERT_EQ(shortestText(value), toChars(value)) << value;
  }
}

}  // namespace
}  // namespace fraktalas
