// The window title's text: where the person is and what just happened, in the words of the
// command line (English), never on the 640x480 screen.
#pragma once

#include <string>

#include "core/place.hpp"
#include "engine/figure_numbers.hpp"

namespace fraktalas {

// Where the program is and what it has to say: what the title and the status strip are made of.
struct TitleFacts {
  std::string designName;  // the file's name, or "new design"
  bool unsaved = false;
  int elementCount = 0;
  int contourCount = 0;
  int passes = 0;
  SimilarityDimension
      dimension;  // the element's, beside the counts in the element editor; none: not shown
  Place place = Place::elementEditor;
  std::string event;        // the last thing that happened, "" when nothing worth telling
  std::string notice;       // said while it matters ("figure cut at 5094 vectors"); after the event
  bool kept = false;        // the unsaved design has been kept in a recovery file as the run ends
  bool inPage = false;      // the keys are the page's (screen_texts.hpp)
  bool eventLeads = false;  // the event tells a way out: in the strip it comes first
};

// "snowflake.json* - element 5/50, contour 3, 4 passes, D 1.262": the design and its counts.
std::string designLine(const TitleFacts& facts);

// "fraktalas - snowflake.json* - element 5/50, contour 3, 4 passes, D 1.262 - saved
// snowflake.json"; other screens than the element editor and its menu name themselves in place of
// the counts.
std::string titleText(const TitleFacts& facts);

}  // namespace fraktalas
