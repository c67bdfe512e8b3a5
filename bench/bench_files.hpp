// The files the benchmarks write and compare: named for this process in the system's temporary
// folder, and read back whole.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fraktalas::bench {

// fraktalas-bench-PID followed by name ("-floor.gif", ".svg").
inline std::string benchFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("fraktalas-bench-" + std::to_string(::getpid()) + name))
      .string();
}

inline std::string fileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace fraktalas::bench
