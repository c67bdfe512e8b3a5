// Reading the scripts that tests play from files.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace fraktalas::testing {

inline std::string readTextFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(in.good() || in.eof()) << path;
  return text.str();
}

// A script of tests/scenarios by its file name.
inline std::string scenario(const std::string& name) {
  return readTextFile(std::string(FRAKTALAS_SCENARIO_DIR) + "/" + name);
}

}  // namespace fraktalas::testing
