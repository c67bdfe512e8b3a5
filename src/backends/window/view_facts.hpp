// The line of facts under the view beside the picture, the window's and the page's alike: the
// deepest pass drawn (and whether + and - cap it), the vectors in view, the zoom, the colours and
// the overlay asked for, and what the growth could not do.
#pragma once

#include <string>

#include "backends/window/view_navigation.hpp"
#include "platform/view_panel.hpp"

namespace fraktalas::view {

// shown: the last picture (its pixels or lines need not be kept); drawn: whether it had any.
std::string factsLine(const ViewPicture& shown, bool drawn, const ViewNavigation& navigation);

}  // namespace fraktalas::view
