// What the desktop's choosers learn of the session bus. A bus that takes the connection and never
// answers holds up everything that asks it: the portal's chooser finds that out and gives up on
// it, and zenity, whose GTK would wait for such a bus too, then runs with an address that fails at
// once.
#pragma once

namespace fraktalas {

struct SessionBusState {
  bool silent = false;  // it took a connection and did not answer in time
};

// A session bus address that is refused at once, with no wait.
inline constexpr const char* failingBusAddress = "disabled:";

}  // namespace fraktalas
