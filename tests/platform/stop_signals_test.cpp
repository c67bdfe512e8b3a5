#include "platform/stop_signals.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace fraktalas {
namespace {

// A start that waits (a display that never answers) polls nothing: a stop signal must end it then.
TEST(StopSignals, EndTheProgramAtOnceWhileTheRunStarts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
    EXPECT_EXIT(
        {
          const StopSignals stops(StopSignals::Start::later);
          std::raise(signal);
          std::exit(0);
        },
        testing::KilledBySignal(signal), "")
        << signal;
  }
}

TEST(StopSignals, AreARequestForTheNextPollOnceTheRunHasStarted) {
  for (const auto start : {StopSignals::Start::now, StopSignals::Start::later}) {
    StopSignals stops(start);
    if (start == StopSignals::Start::later) stops.runStarts();
    EXPECT_FALSE(stops.requested());
    std::raise(SIGTERM);
    EXPECT_TRUE(stops.requested());
  }
}

}  // namespace
}  // namespace fraktalas
