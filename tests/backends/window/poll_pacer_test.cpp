#include "backends/window/poll_pacer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace fraktalas {
namespace {

using namespace std::chrono_literals;
using Clock = PollPacer::Clock;

// Runs polls in order, each taking `work` of computation, sleeping as the pacer says; gives the
// simulated time taken.
Clock::duration simulate(PollPacer& pacer, const std::vector<PollKind>& loop, int passes,
                         Clock::duration work) {
  Clock::time_point start{}, now = start;
  for (int i = 0; i < passes; ++i) {
    for (PollKind kind : loop) {
      now = pacer.readyAt(kind, now) + work;
    }
  }
  return now - start;
}

TEST(PollPacer, EditorWaitLoopRunsAbout500PassesASecondHoweverFastTheMachine) {
  for (auto work : {0us, 10us, 300us}) {
    PollPacer pacer;
    auto taken = simulate(pacer, {PollKind::mouse, PollKind::key, PollKind::clock}, 1000, work);
    EXPECT_NEAR(std::chrono::duration<double>(taken).count(), 2.0, 0.01) << work.count();
  }
}

TEST(PollPacer, ASlowLoopIsNotSlowedFurther) {
  PollPacer pacer;
  auto taken = simulate(pacer, {PollKind::mouse, PollKind::key}, 100, 3ms);
  EXPECT_EQ(taken, 600ms);
}

TEST(PollPacer, OversleptPausesAreMadeUp) {
  PollPacer pacer;
  Clock::time_point t{};
  EXPECT_EQ(pacer.readyAt(PollKind::mouse, t), t);
  EXPECT_EQ(pacer.readyAt(PollKind::mouse, t + 500us), t + 2ms);
  // The sleep until 2 ms overran to 2.4 ms: the next reading still comes at 4 ms.
  EXPECT_EQ(pacer.readyAt(PollKind::mouse, t + 2400us), t + 4ms);
}

TEST(PollPacer, ClockOrKeyOnlyWaitsPauseAMillisecondAReading) {
  for (PollKind kind : {PollKind::clock, PollKind::key}) {
    PollPacer pacer;
    EXPECT_EQ(simulate(pacer, {kind}, 100, 0us), 99ms);
  }
  PollPacer pacer;
  Clock::time_point t{};
  pacer.readyAt(PollKind::clock, t);
  EXPECT_EQ(pacer.readyAt(PollKind::keepAlive, t), t);
  EXPECT_EQ(pacer.readyAt(PollKind::clock, t), t + 1ms) << "keepAlive reads nothing";
  pacer.readyAt(PollKind::key, t + 1ms);
  EXPECT_EQ(pacer.readyAt(PollKind::clock, t + 1ms), t + 1ms) << "another kind came between";
}

TEST(PollPacer, FramesComeAtMostSixtyTimesASecond) {
  PollPacer pacer;
  Clock::time_point t{};
  EXPECT_TRUE(pacer.frameDue(t));
  pacer.framePresented(t);
  EXPECT_FALSE(pacer.frameDue(t + 16ms));
  EXPECT_TRUE(pacer.frameDue(t + 17ms));
  pacer.framePresented(t + 17ms);
  pacer.frameSlotFreed();  // as after the window's blank first frame
  EXPECT_TRUE(pacer.frameDue(t + 18ms));
}

}  // namespace
}  // namespace fraktalas
