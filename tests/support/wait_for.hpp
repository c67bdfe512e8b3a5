// Waiting in a test for what another thread or process does: the condition looked at every
// millisecond until it holds or the deadline passes, so that a loaded machine only takes longer.
#pragma once

#include <chrono>
#include <thread>

namespace fraktalas::testing {

// Whether the condition held before the deadline.
template <typename Condition>
bool waitFor(Condition&& condition, std::chrono::seconds deadline = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace fraktalas::testing
