/*
 * Drives the headless backend with short scripts and checks its simulated clock, its key buffer
 * and the ways a run ends. pump stands for one poll by the program: it moves the clock, may take a
 * script line, and throws RunEnded when the run is over. Keys and break requests taken from the
 * script wait in the backend until a test collects them.
 */
#include "backends/headless/headless_backend.hpp"

#include <gtest/gtest.h>

#include "platform/run_ended.hpp"

namespace fraktalas {
namespace {

// "s" is the script's name, which begins the messages checked below, as in "s:3:".
HeadlessBackend backendFor(const std::string& text) {
  return HeadlessBackend(parseScript(text, "s"));
}

// Polls once more than the stuck limit, so that a run ending exactly at the limit is still caught.
RunEnded endOf(HeadlessBackend& backend, PollKind kind) {
  for (std::size_t i = 0; i <= HeadlessBackend::stuckPolls; ++i) {
    try {
      backend.pump(kind, false);
    } catch (const RunEnded& ended) {
      return ended;
    }
  }
  ADD_FAILURE() << "the run did not end";
  return {};
}

// The clock starts at noon. Three of the four polls move it by clockStep; keepAlive adds neither
// time nor a poll. sleepFor moves the clock without counting as a poll: 2.5 s plus three steps of
// 0.001 s gives 2.503.
TEST(HeadlessBackend, ClockAdvancesAtEveryPollButKeepAlive) {
  HeadlessBackend backend = backendFor("wait 10");
  EXPECT_DOUBLE_EQ(backend.secondsSinceMidnight(), 12 * 3600.0);
  backend.pump(PollKind::mouse, true);
  backend.pump(PollKind::key, true);
  backend.pump(PollKind::clock, true);
  backend.pump(PollKind::keepAlive, true);
  EXPECT_NEAR(backend.secondsSinceMidnight(), 12 * 3600.0 + 3 * HeadlessBackend::clockStep, 1e-9);
  EXPECT_EQ(backend.polls(), 3u);
  backend.sleepFor(2.5);
  EXPECT_NEAR(backend.secondsSinceMidnight(), 12 * 3600.0 + 2.503, 1e-9);
  EXPECT_EQ(backend.polls(), 3u);
}

TEST(HeadlessBackend, ClockWrapsAtMidnight) {
  // One step of 0.001 s leads to 86400.0005, which wraps to 0.0005. setClock wraps in the same
  // way: 86405 becomes 5.
  HeadlessBackend backend(parseScript("", "s"), 86399.9995);
  backend.pump(PollKind::clock, false);
  EXPECT_NEAR(backend.secondsSinceMidnight(), 0.0005, 1e-9);
  backend.setClock(86400 + 5);
  EXPECT_DOUBLE_EQ(backend.secondsSinceMidnight(), 5);
}

TEST(HeadlessBackend, KeyBufferHoldsFifteenKeys) {
  HeadlessBackend backend = backendFor("");
  // Twenty keys, a to t, are pushed; the first fifteen, a to o, stay and the later ones are
  // dropped. An empty string from takeKey means that no key is left.
  for (char c = 'a'; c < 'a' + 20; ++c) backend.pushKey(std::string(1, c));
  std::string taken;
  for (std::string key; !(key = backend.takeKey()).empty();) taken += key;
  EXPECT_EQ(taken, "abcdefghijklmno");
}

TEST(HeadlessBackend, KeyReadingTakesKeyLinesOnlyWhenTheBufferIsEmpty) {
  HeadlessBackend backend = backendFor("type ab\nkey c\nwait 1");
  backend.pump(PollKind::key, false);
  backend.pump(PollKind::key, false);  // "a" and "b" still pending: the next line waits
  EXPECT_EQ(backend.takeKey(), "a");
  EXPECT_EQ(backend.takeKey(), "b");
  // takeKey does not read the script itself: "key c" is next, yet nothing comes until another key
  // poll takes that line.
  EXPECT_EQ(backend.takeKey(), "");
  backend.pump(PollKind::key, false);
  EXPECT_EQ(backend.takeKey(), "c");
}

TEST(HeadlessBackend, ScriptEndEndsTheRunAtTheNextReadingThatNeedsALine) {
  HeadlessBackend backend = backendFor("move 3 4\nkey Ctrl+Break");
  backend.pump(PollKind::mouse, false);
  EXPECT_EQ(backend.pointer().x, 3);
  backend.pump(PollKind::key, false);
  EXPECT_TRUE(backend.takeBreakRequest());
  EXPECT_FALSE(backend.takeBreakRequest());
  // A clock poll needs no line, so it passes although the script is used up. The next key poll
  // does need one, and ends the run normally with code 0.
  backend.pump(PollKind::clock, false);
  const RunEnded ended = endOf(backend, PollKind::key);
  EXPECT_EQ(ended.exitCode, 0);
  EXPECT_EQ(ended.message, "");
}

TEST(HeadlessBackend, ScriptThatStopsAdvancingEndsTheRunNamingItsLine) {
  HeadlessBackend backend = backendFor("key a\n\nmove 1 1");
  backend.pump(PollKind::key, false);
  EXPECT_EQ(backend.takeKey(), "a");
  const RunEnded ended = endOf(backend, PollKind::key);
  EXPECT_EQ(ended.exitCode, 1);
  EXPECT_EQ(
      ended.message,
      "s:3: script stuck at 'move 1 1': the program polled 100000 times without taking a line");
  // One poll took "key a"; the others, up to the limit, took nothing.
  EXPECT_EQ(backend.polls(), 1 + HeadlessBackend::stuckPolls);
}

TEST(HeadlessBackend, ClockOnlyPollsAfterTheLastLineEndAsStuck) {
  HeadlessBackend backend = backendFor("move 1 1");
  backend.pump(PollKind::mouse, false);
  // Clock polls never ask for a line, so the normal end is out of reach; the stuck limit ends the
  // run with code 1 instead.
  const RunEnded ended = endOf(backend, PollKind::clock);
  EXPECT_EQ(ended.exitCode, 1);
  EXPECT_EQ(ended.message.rfind("s: script stuck after its last line", 0), 0u) << ended.message;
}

}  // namespace
}  // namespace fraktalas
