// What every fuzz target checks beyond "does not crash": a broken property stops the run with the
// property's name, so that libFuzzer keeps the input and the corpus replay fails.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

namespace fraktalas::fuzz {

constexpr std::size_t maxMessageBytes = 300;

// A message fit for a terminal: printable ASCII only, and short whatever the input was.
inline bool cleanMessage(std::string_view message) {
  if (message.empty() || message.size() > maxMessageBytes) return false;
  for (const char c : message) {
    if (c < ' ' || c > '~') return false;
  }
  return true;
}

}  // namespace fraktalas::fuzz
