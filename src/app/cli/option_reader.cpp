/*
 * Walks the arguments with one cursor. nextName() comes first for each argument, and only while
 * done() is false: it moves the cursor and sets or clears the inline value that value() and
 * noValue() then consult.
 */
#include "app/cli/option_reader.hpp"

#include <string>

#include "platform/console.hpp"
#include "platform/exit_codes.hpp"

namespace fraktalas {

std::string_view OptionReader::nextName() {
  argument_ = arguments_[next_++];
  inlineValue_.reset();
  const auto equals = argument_.find('=');
  if (!argument_.starts_with("--") || equals == argument_.npos) return argument_;
  inlineValue_ = argument_.substr(equals + 1);
  return argument_.substr(0, equals);
}

std::string_view OptionReader::value(std::string_view name) {
  if (inlineValue_) {
    if (inlineValue_->empty()) throw OptionError(std::string(name) + " needs a value");
    return *inlineValue_;
  }
  // Only "--" marks the next argument as an option, so "-5" is taken as a value and so is an empty
  // argument.
  if (done() || arguments_[next_].starts_with("--"))
    throw OptionError(std::string(name) + " needs a value");
  return arguments_[next_++];
}

void OptionReader::noValue(std::string_view name) const {
  if (inlineValue_) throw OptionError(std::string(name) + " takes no value");
}

void OptionReader::once(std::string_view name, bool alreadyGiven) {
  if (alreadyGiven) throw OptionError(std::string(name) + " is given twice");
}

int reportOptionError(const OptionError& error) {
  reportError(error.what());
  writeToError("Try 'fraktalas --help' for the options.\n");
  return exitUsage;
}

}  // namespace fraktalas
