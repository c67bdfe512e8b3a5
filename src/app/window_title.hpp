// The window title's text: where the person is and what just happened, in the words of the
// command line (English), never on the 640x480 screen.
#pragma once

#include <string>

#include "platform/place.hpp"

namespace fraktalas {

// Where the program is and what it has to say: what the title and the status strip are made of.
struct TitleFacts {
  std::string designName;  // the file's name, or "new design"
  bool unsaved = false;
  int elementCount = 0;
  int contourCount = 0;
  int passes = 0;
  Place place = Place::elementEditor;
  std::string event;   // the last thing that happened, "" when nothing worth telling
  std::string notice;  // said while it matters ("figure cut at 5094 vectors"); after the event
  bool kept = false;   // the unsaved design has been kept in a recovery file as the run ends
};

// "snowflake.json* - element 5/50, contour 3, 4 passes": the design and its counts.
std::string designLine(const TitleFacts& facts);

// "fraktalas - snowflake.json* - element 5/50, contour 3, 4 passes - saved snowflake.json"; other
// screens than the element editor and its menu name themselves in place of the counts.
std::string titleText(const TitleFacts& facts);

}  // namespace fraktalas
