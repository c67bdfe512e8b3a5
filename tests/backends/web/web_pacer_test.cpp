#include "backends/web/web_pacer.hpp"

#include <gtest/gtest.h>

namespace fraktalas {
namespace {

// Polls of one kind, each made as soon as it may be, up to the first that must wait; the browser
// gives the page back its turn at turn, when that one is made. How many polls were made.
int pollsUntilWait(WebPacer& pacer, PollKind kind, double turn, double& now) {
  for (int polls = 1;; ++polls) {
    if (pacer.readyAt(kind, now) > now) {
      now = turn;
      return polls;
    }
  }
}

TEST(WebPacer, MouseReadingsMissedDuringAFrameAreMadeOnReturn) {
  WebPacer pacer;
  double now = 1000;
  pollsUntilWait(pacer, PollKind::mouse, 1000 + WebPacer::frameInterval, now);
  int readings = 0;
  for (int frame = 1; frame <= 60; ++frame) readings += pollsUntilWait(pacer, PollKind::mouse, 1000 + (frame + 1) * WebPacer::frameInterval, now);
  EXPECT_NEAR(readings, 500, 10);  // one second of frames
}

TEST(WebPacer, ABacklogBeyondTheLagIsDropped) {
  WebPacer pacer;
  double now = 0;
  pollsUntilWait(pacer, PollKind::mouse, 5000, now);  // hidden for five seconds
  EXPECT_LE(pollsUntilWait(pacer, PollKind::mouse, 6000, now), WebPacer::maxLag / WebPacer::mouseInterval + 1);
}

TEST(WebPacer, RepeatedPollsOfOtherKindsArePacedByTheMillisecond) {
  WebPacer pacer;
  EXPECT_EQ(pacer.readyAt(PollKind::clock, 10), 10);
  EXPECT_EQ(pacer.readyAt(PollKind::clock, 10), 11);
  EXPECT_EQ(pacer.readyAt(PollKind::key, 10), 10);  // another kind goes at once
  EXPECT_EQ(pacer.readyAt(PollKind::keepAlive, 10), 10);
  EXPECT_EQ(pacer.readyAt(PollKind::keepAlive, 10), 10);
}

}  // namespace
}  // namespace fraktalas
