// What the title and the status strip say of each screen, in the words of the command line: the
// title's words for where the person is (empty: the design's counts stand there) and the keys and
// clicks that the screen takes, in the window and in the page (which opens a design dropped on it
// and downloads the design that Ctrl+S saves, with no file chooser).
#pragma once

#include <string>
#include <string_view>

#include "core/place.hpp"

namespace fraktalas {

struct HelpTables;

struct ScreenTexts {
  Place place;
  std::string_view title;
  std::string_view keys;
  std::string_view pageKeys = {};  // where the page takes other keys than the window; "": the same
  std::string (*fromTables)(const HelpTables&) = nullptr;  // keys written from the tables instead
};

// The keys of the screen in the window, or in the page.
std::string screenKeys(Place place, bool inPage);

const ScreenTexts& screenTexts(Place place);

}  // namespace fraktalas
