#include "files/shortest_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#if !defined(__cpp_lib_to_chars)
#include <cstdio>
#include <cstdlib>
#include <limits>
#endif

namespace fraktalas {
namespace {

#if defined(__cpp_lib_to_chars)

template <typename Number>
char* writeShortest(char* buffer, Number value) {
  return std::to_chars(buffer, buffer + 32, value).ptr;  // the longest double takes 24
}

template <typename Number>
std::string shortest(Number value) {
  char buffer[32];
  return std::string(buffer, writeShortest(buffer, value));
}

// Whether the text surely reads back through double: a float f = F 2^(E-23) has its midpoints to
// its neighbours at odd multiples of 2^(E-24). A text without exponent and with at most 8 decimals
// is a multiple of 10^-8; for E <= 24 it differs from any midpoint by at least 2^(E-24) / 10^8,
// more than the half double ulp 2^(E-53) there, so rounding it to double cannot land on a
// midpoint; for E > 24 the float is a whole number and such a text its exact digits.
bool surelyReadsBack(const char* text, const char* end) {
  const std::ptrdiff_t length = end - text;
  if (length >= 4 && end[-4] == 'e') return false;  // a float's exponent has two digits
  return length <= 9 || end - std::find(text, end, '.') <= 9;
}

bool readsBack(const char* text, const char* end, float value) {
  if (surelyReadsBack(text, end)) return true;
  double parsed = 0;  // as JSON and CSV readers read it: to double, then rounded
  std::from_chars(text, end, parsed);
  const float back = static_cast<float>(parsed);
  return std::memcmp(&back, &value, sizeof value) == 0;
}

void appendReadBack(std::string& text, float value) {
  char buffer[32];
  char* end = writeShortest(buffer, value);
  if (!readsBack(buffer, end, value)) end = writeShortest(buffer, static_cast<double>(value));
  text.append(buffer, end);
}

#else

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
    if (parse(buffer, value) == value || precision >= std::numeric_limits<Number>::max_digits10)
      break;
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
    return std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                             : (value < 0 ? "-inf" : "inf");
  }
  const Decimal decimal = shortestDecimal(value);
  std::string fixed = fixedText(decimal, static_cast<double>(value));
  std::string scientific = scientificText(decimal);
  return scientific.size() < fixed.size() ? scientific : fixed;
}

void appendReadBack(std::string& text, float value) {
  std::string own = shortest(value);
  const float back = static_cast<float>(std::strtod(own.c_str(), nullptr));
  text +=
      std::memcmp(&back, &value, sizeof value) == 0 ? own : shortest(static_cast<double>(value));
}

#endif

}  // namespace

std::string shortestText(float value) { return shortest(value); }
std::string shortestText(double value) { return shortest(value); }

// The float's shortest text can, rarely, round twice to a neighbour (to double, then to float);
// the double's exact value cannot.
void appendReadBackText(std::string& text, float value) {
  if (value == 0 && std::signbit(value))
    text += "-0.0";  // "-0" would read as the integer 0
  else
    appendReadBack(text, value);
}

std::string readBackText(float value) {
  std::string text;
  appendReadBackText(text, value);
  return text;
}

}  // namespace fraktalas
