// Prints the man page's OPTIONS (scdoc) from the option table; cmake/ManOptions.cmake puts them
// into the page.
#include <cstdio>

#include "app/cli/command_line.hpp"

int main() {
  const std::string options = fraktalas::manOptions() + "\n";
  return std::fputs(options.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
