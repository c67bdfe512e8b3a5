#include "platform/console.hpp"

#include <cstdio>

namespace fraktalas {

namespace {

void write(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

}  // namespace

void writeToOutput(std::string_view text) { write(stdout, text); }

void writeToError(std::string_view text) { write(stderr, text); }

void reportError(std::string_view text) {
  write(stderr, "fraktalas: ");
  write(stderr, text);
  if (!text.ends_with('\n')) write(stderr, "\n");
}

}  // namespace fraktalas
