// Reading a command line one argument at a time, for the run's options (app/options.cpp) and for
// --export's (app/export_command.cpp): "--name value" and "--name=value", an option given at most
// once, whole numbers. The messages of what is wrong are OptionError.
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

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

// The whole text as a number of the type, or nothing (no sign but '-', no spaces, no rest).
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || rest != end) return std::nullopt;
  return value;
}

}  // namespace fraktalas
