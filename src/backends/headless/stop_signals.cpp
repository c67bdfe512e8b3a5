#include "backends/headless/stop_signals.hpp"

namespace fraktalas {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void noteStop(int) { stopRequested = 1; }

// A signal that the program was started ignoring (a background job's SIGINT, nohup) stays ignored.
void install(int signal, struct sigaction& previous) {
  sigaction(signal, nullptr, &previous);
  if (previous.sa_handler != SIG_DFL) return;
  struct sigaction action {};
  action.sa_handler = noteStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

StopSignals::StopSignals() {
  stopRequested = 0;
  install(SIGINT, previousInterrupt_);
  install(SIGTERM, previousTerminate_);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool StopSignals::requested() const { return stopRequested != 0; }

}  // namespace fraktalas
