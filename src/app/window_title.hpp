// The window title's text: where the person is and what just happened, in the words of the
// command line (English), never on the 640x480 screen.
#pragma once

#include <string>

#include "core/command_table.hpp"
#include "engine/figure_numbers.hpp"

namespace fraktalas {

struct TitleFacts {
  std::string designName;  // the file's name, or "new design"
  bool unsaved = false;
  int elementCount = 0;
  int contourCount = 0;
  int passes = 0;
  SimilarityDimension dimension;  // the element's, shown in its editor; none: not shown
  TitlePlace place = TitlePlace::elementEditor;
  std::string event;  // the last thing that happened, "" when nothing worth telling
};

// "fraktalas - snowflake.json* - element 4/50, contour 3, 4 passes, D 1.262 - saved snowflake.json"
std::string titleText(const TitleFacts& facts);

}  // namespace fraktalas
