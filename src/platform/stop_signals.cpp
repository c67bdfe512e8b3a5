/*
 * Turns the first stop signal of a run into a flag that requested() reports, and lets a later one
 * end the process. The flags are shared by the whole file because a signal handler has no object
 * to work on, so one StopSignals at a time is assumed.
 */
#include "platform/stop_signals.hpp"

#include <unistd.h>

namespace fraktalas {
namespace {

// Indexes previous_ and replaced_ too, so the number of entries must equal count.
constexpr int stopSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE};

volatile std::sig_atomic_t runGoingOn = 0;
volatile std::sig_atomic_t runStarting = 0;
volatile std::sig_atomic_t stopRequested = 0;

void endAsWithoutHandler(int signal) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);
}

extern "C" void onSignal(int signal, siginfo_t* info, void*) {
  if (signal == SIGPIPE && info != nullptr && info->si_code == SI_USER &&
      info->si_pid == ::getpid())
    return;
  // One request serves all five signals: SIGTERM after SIGINT already falls through and ends the
  // process.
  if (runGoingOn && !runStarting && !stopRequested) {
    stopRequested = 1;
    return;
  }
  endAsWithoutHandler(signal);
}

bool isDefault(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

void installOurs(int signal) {
  struct sigaction action {};
  action.sa_sigaction = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

StopSignals::StopSignals(Start start) {
  stopRequested = 0;
  runStarting = start == Start::later;
  // The flags are set before any handler is installed, so a signal arriving midway finds them
  // ready.
  runGoingOn = 1;
  for (int i = 0; i < count; ++i) {
    ::sigaction(stopSignals[i], nullptr, &previous_[i]);
    // SIGPIPE may come ignored from keepBrokenPipesFromEnding, in a copy of this file in another
    // module.
    replaced_[i] = isDefault(previous_[i]) ||
                   (stopSignals[i] == SIGPIPE && previous_[i].sa_handler == SIG_IGN &&
                    (previous_[i].sa_flags & SA_SIGINFO) == 0);
    if (replaced_[i]) installOurs(stopSignals[i]);
  }
}

StopSignals::~StopSignals() {
  // Handlers go back first; while ours is still in place, runGoingOn makes it note a signal
  // instead of ending the process.
  for (int i = 0; i < count; ++i)
    if (replaced_[i]) ::sigaction(stopSignals[i], &previous_[i], nullptr);
  runGoingOn = 0;
  runStarting = 0;
}

void StopSignals::runStarts() { runStarting = 0; }

bool StopSignals::requested() const { return stopRequested != 0; }

void keepBrokenPipesFromEnding() {
  struct sigaction previous {};
  ::sigaction(SIGPIPE, nullptr, &previous);
  // Leaves an existing handler, or SIGPIPE already ignored, as it was.
  if (!isDefault(previous)) return;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace fraktalas
