// Reading a command line one argument at a time, for the parser of the option table
// (app/cli/command_line.hpp): "--name value" and "--name=value", an option given at most once,
// whole numbers. The messages of what is wrong are OptionError.
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/message_text.hpp"

namespace fraktalas {

// What is wrong with the command line, in words for the user.
class OptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OptionReader {
 public:
  explicit OptionReader(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  bool done() const { return next_ >= arguments_.size(); }
  // Takes the next argument and gives its name: "--name=value" gives "--name", its value kept for
  // value(); any other argument is its own name.
  std::string_view nextName();
  std::string_view argument() const { return argument_; }

  // The option's value: after its "=", or the next argument unless that is an option. Throws
  // "NAME needs a value".
  std::string_view value(std::string_view name);
  // Throws "NAME takes no value" when it was given one after "=".
  void noValue(std::string_view name) const;
  // Throws "NAME is given twice".
  static void once(std::string_view name, bool alreadyGiven);

 private:
  std::span<const std::string_view> arguments_;
  std::size_t next_ = 0;
  std::string_view argument_;
  std::optional<std::string_view> inlineValue_;
};

// The error and where to look for the options, to standard error; gives exitUsage.
int reportOptionError(const OptionError& error);

// The whole text as a number of the type, or nothing (no sign but '-', no spaces, no rest).
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || rest != end) return std::nullopt;
  return value;
}

// The option's value as a whole number from least to most. Throws "NAME wants a whole number
// from LEAST to MOST, not 'TEXT'".
template <class Number>
Number wholeNumberIn(std::string_view name, std::string_view text, Number least, Number most) {
  const auto parsed = wholeNumber<Number>(text);
  if (!parsed || *parsed < least || *parsed > most)
    throw OptionError(std::string(name) + " wants a whole number from " + std::to_string(least) +
                      " to " + std::to_string(most) + ", not " + quotedInput(text));
  return *parsed;
}

}  // namespace fraktalas
