/*
 * Passes text to C's stdio and counts the bytes taken. Only standard output reports the result; a
 * failed write to standard error is dropped.
 */
#include "platform/console.hpp"

#include <cstdio>

namespace fraktalas {

namespace {

bool write(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

}  // namespace

// The flush matters: a full disk may show only when the buffer is emptied.
bool writeToOutput(std::string_view text) { return write(stdout, text) && std::fflush(stdout) == 0; }

void writeToError(std::string_view text) { write(stderr, text); }

void writeLineToError(std::string_view text) {
  write(stderr, text);
  if (!text.ends_with('\n')) write(stderr, "\n");
}

void reportError(std::string_view text) {
  write(stderr, "fraktalas: ");
  writeLineToError(text);
}

int reportFailure(int exitCode, std::string_view text) {
  reportError(text);
  return exitCode;
}

}  // namespace fraktalas
