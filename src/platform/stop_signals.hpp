// SIGHUP (a closed terminal), SIGINT, SIGQUIT, SIGTERM and SIGPIPE ask a run to end in order: the
// back end's next poll ends it (exit code 0), so that the screenshot and the recovery file are
// written as at any other end. The handler only notes the request; a second signal of the same
// kind ends the program at once, for a run that no longer polls. A signal that the program was
// started ignoring (a background job's SIGINT, nohup's SIGHUP) stays ignored, SIGPIPE excepted.
//
// A write to a closed pipe raises SIGPIPE in the writer itself: that one is not a request, and the
// write fails with EPIPE for its caller to report.
#pragma once

#include <csignal>

namespace fraktalas {

class StopSignals {
 public:
  // With Start::later, a stop signal ends the program at once, as it would without a handler,
  // until runStarts(): a back end that is still starting (a display that never answers) polls
  // nothing, and nothing of the run exists yet to keep.
  enum class Start { now, later };

  explicit StopSignals(Start start = Start::now);  // installs the handlers, keeping the old ones
  ~StopSignals();                                  // puts those back
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  void runStarts();
  bool requested() const;

 private:
  static constexpr int count = 5;
  struct sigaction previous_[count] {};
  bool replaced_[count]{};
};

// For the whole process, first thing in main: SIGPIPE is ignored, so that a write to a closed pipe
// fails with EPIPE instead of ending the process; a run's StopSignals takes SIGPIPE over again.
void keepBrokenPipesFromEnding();

}  // namespace fraktalas
