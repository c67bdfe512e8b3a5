// The status strip's two lines (platform/status_text.hpp) from where the program is: line 1 the
// notice that matters now, the design, its counts and the last event; line 2 what the screen takes.
#pragma once

#include "app/session/window_title.hpp"
#include "platform/status_text.hpp"

namespace fraktalas {

StatusText statusText(const TitleFacts& facts);

}  // namespace fraktalas
