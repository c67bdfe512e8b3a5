// Writes the design of the full figure (full_figure.hpp) as a design file on standard output:
// element 0 (the zigzag) or 1 (the one that never settles), for the scripts of bench/.
// Usage: full_design ELEMENT
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/session/design_state.hpp"
#include "files/design_file.hpp"
#include "full_figure.hpp"

int main(int argc, char** argv) {
  fraktalas::bench::BenchProgram b;
  fraktalas::bench::setFullDesign(b.state(), argc > 1 ? std::atoi(argv[1]) : 0);
  const std::string text = fraktalas::designToJson(fraktalas::designOf(b.state()));
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
