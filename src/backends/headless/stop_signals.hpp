// SIGINT and SIGTERM ask a headless run to end in order, as they do in the window: the next poll
// ends the run (exit code 0, the last screen written when asked for). The handler only notes the
// request; a second signal of the same kind ends the program at once, for a run that no longer
// polls.
#pragma once

#include <csignal>

namespace fraktalas {

class StopSignals {
 public:
  StopSignals();   // installs the handlers, keeping the ones that were there
  ~StopSignals();  // puts those back
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  bool requested() const;

 private:
  struct sigaction previousInterrupt_ {};
  struct sigaction previousTerminate_ {};
};

}  // namespace fraktalas
