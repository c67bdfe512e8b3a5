#include "backends/window/poll_pacer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace fraktalas {
namespace {

// Runs polls in order, each taking `work` milliseconds of computation, waiting as the pacer says;
// gives the time taken.
double simulate(PollPacer& pacer, const std::vector<PollKind>& loop, int passes, double work) {
  double now = 0;
  for (int i = 0; i < passes; ++i) {
    for (PollKind kind : loop) {
      now = pacer.readyAt(kind, now) + work;
    }
  }
  return now;
}

// Polls of one kind, each made as soon as it may be, up to the first that must wait; the caller
// gets its turn back at turn, when that one is made (as the page does from the browser). How
// many polls were made.
int pollsUntilWait(PollPacer& pacer, PollKind kind, double turn, double& now) {
  for (int polls = 1;; ++polls) {
    if (pacer.readyAt(kind, now) > now) {
      now = turn;
      return polls;
    }
  }
}

TEST(PollPacer, EditorWaitLoopRunsAbout500PassesASecondHoweverFastTheMachine) {
  for (double work : {0.0, 0.01, 0.3}) {
    PollPacer pacer;
    EXPECT_NEAR(simulate(pacer, {PollKind::mouse, PollKind::key, PollKind::clock}, 1000, work),
                2000, 10)
        << work;
  }
}

TEST(PollPacer, ASlowLoopIsNotSlowedFurther) {
  PollPacer pacer;
  EXPECT_EQ(simulate(pacer, {PollKind::mouse, PollKind::key}, 100, 3), 600);
}

TEST(PollPacer, OversleptPausesAreMadeUp) {
  PollPacer pacer;
  EXPECT_EQ(pacer.readyAt(PollKind::mouse, 0), 0);
  EXPECT_EQ(pacer.readyAt(PollKind::mouse, 0.5), 2);
  // The sleep until 2 ms overran to 2.4 ms: the next reading still comes at 4 ms.
  EXPECT_EQ(pacer.readyAt(PollKind::mouse, 2.4), 4);
}

TEST(PollPacer, ClockOrKeyOnlyWaitsPauseAMillisecondAReading) {
  for (PollKind kind : {PollKind::clock, PollKind::key}) {
    PollPacer pacer;
    EXPECT_EQ(simulate(pacer, {kind}, 100, 0), 99);
  }
  PollPacer pacer;
  pacer.readyAt(PollKind::clock, 0);
  EXPECT_EQ(pacer.readyAt(PollKind::keepAlive, 0), 0);
  EXPECT_EQ(pacer.readyAt(PollKind::clock, 0), 1) << "keepAlive reads nothing";
  pacer.readyAt(PollKind::key, 1);
  EXPECT_EQ(pacer.readyAt(PollKind::clock, 1), 1) << "another kind came between";
}

TEST(PollPacer, FramesComeAtMostSixtyTimesASecond) {
  PollPacer pacer;
  EXPECT_TRUE(pacer.frameDue(0));
  pacer.framePresented(0);
  EXPECT_FALSE(pacer.frameDue(16));
  EXPECT_TRUE(pacer.frameDue(17));
  pacer.framePresented(17);
  pacer.frameSlotFreed();  // as after the window's blank first frame
  EXPECT_TRUE(pacer.frameDue(18));
}

TEST(PollPacer, WithALagMouseReadingsMissedDuringAFrameAreMadeOnReturn) {
  PollPacer pacer(250);
  double now = 1000;
  pollsUntilWait(pacer, PollKind::mouse, 1000 + PollPacer::frameInterval, now);
  int readings = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    readings +=
        pollsUntilWait(pacer, PollKind::mouse, 1000 + (frame + 1) * PollPacer::frameInterval, now);
  }
  EXPECT_NEAR(readings, 500, 10);  // one second of frames
}

TEST(PollPacer, ABacklogBeyondTheLagIsDropped) {
  PollPacer pacer(250);
  double now = 0;
  pollsUntilWait(pacer, PollKind::mouse, 5000, now);  // hidden for five seconds
  EXPECT_LE(pollsUntilWait(pacer, PollKind::mouse, 6000, now), 250 / PollPacer::mouseInterval + 1);
}

TEST(PollPacer, WithALagRepeatedPollsOfOtherKindsArePacedByTheMillisecond) {
  PollPacer pacer(250);
  EXPECT_EQ(pacer.readyAt(PollKind::clock, 10), 10);
  EXPECT_EQ(pacer.readyAt(PollKind::clock, 10), 11);
  EXPECT_EQ(pacer.readyAt(PollKind::key, 10), 10);  // another kind goes at once
  EXPECT_EQ(pacer.readyAt(PollKind::keepAlive, 10), 10);
  EXPECT_EQ(pacer.readyAt(PollKind::keepAlive, 10), 10);
}

}  // namespace
}  // namespace fraktalas
