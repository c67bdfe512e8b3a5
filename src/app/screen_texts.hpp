// What the title and the status strip say of each screen, in the words of the command line: the
// title's words for where the person is (empty: the design's counts stand there) and the keys and
// clicks that the screen takes.
#pragma once

#include <string_view>

#include "platform/place.hpp"

namespace fraktalas {

struct ScreenTexts {
  Place place;
  std::string_view title;
  std::string_view keys;
};

const ScreenTexts& screenTexts(Place place);

}  // namespace fraktalas
