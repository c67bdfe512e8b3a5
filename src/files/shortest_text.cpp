#include "files/shortest_text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace fraktalas {
namespace {

float parse(const char* text, float) { return std::strtof(text, nullptr); }
double parse(const char* text, double) { return std::strtod(text, nullptr); }

// The value's digits, its sign and decimal exponent: value = sign d.ddd x 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// The fewest digits whose correctly rounded value reads back as value (printf's %e digits).
template <typename Number>
Decimal shortestDecimal(Number value) {
  char buffer[64];
  for (int precision = 0;; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
    if (parse(buffer, value) == value || precision >= std::numeric_limits<Number>::max_digits10) break;
  }
  Decimal decimal;
  const char* p = buffer;
  if (*p == '-') {
    decimal.negative = true;
    ++p;
  }
  for (; *p != 'e'; ++p) {
    if (*p != '.') decimal.digits += *p;
  }
  decimal.exponent = std::atoi(p + 1);
  return decimal;
}

// A whole number is written with its exact digits, as printf's %.0f does; it is as long as the
// shortest digits padded with zeros.
std::string fixedText(const Decimal& d, double value) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent >= count - 1) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
  }
  std::string text = d.negative ? "-" : "";
  if (d.exponent >= 0) {
    text += d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1));
    text += '.';
    text += d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
  } else {
    text += "0.";
    text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    text += d.digits;
  }
  return text;
}

std::string scientificText(const Decimal& d) {
  std::string text = d.negative ? "-" : "";
  text += d.digits[0];
  if (d.digits.size() > 1) {
    text += '.';
    text += d.digits.substr(1);
  }
  const int magnitude = std::abs(d.exponent);
  text += d.exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

template <typename Number>
std::string shortest(Number value) {
  if (!std::isfinite(value) || value == 0) {
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    return std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan") : (value < 0 ? "-inf" : "inf");
  }
  const Decimal decimal = shortestDecimal(value);
  std::string fixed = fixedText(decimal, static_cast<double>(value));
  std::string scientific = scientificText(decimal);
  return scientific.size() < fixed.size() ? scientific : fixed;
}

}  // namespace

std::string shortestText(float value) { return shortest(value); }
std::string shortestText(double value) { return shortest(value); }

// The float's shortest text can, rarely, round twice to a neighbour (to double, then to float);
// the double's exact value cannot.
std::string readBackText(float value) {
  if (value == 0 && std::signbit(value)) return "-0.0";  // "-0" would read as the integer 0
  std::string text = shortestText(value);
  const float back = static_cast<float>(std::strtod(text.c_str(), nullptr));
  if (std::memcmp(&back, &value, sizeof value) != 0) text = shortestText(static_cast<double>(value));
  return text;
}

}  // namespace fraktalas
