// The status strip's two lines, outside the 640x480 picture: where the person is and what just
// happened, and what the current screen takes. The app writes them; a back end only draws them.
#pragma once

#include <string>

namespace fraktalas {

struct StatusText {
  std::string line1;
  std::string line2;
  bool operator==(const StatusText&) const = default;
};

}  // namespace fraktalas
