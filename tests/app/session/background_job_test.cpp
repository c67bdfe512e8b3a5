/*
 * Exercises a holder for one piece of work: start hands it a callable, takeIfDone polls for the
 * result and waitAndTake blocks for it. The job stays busy until its result is taken, not merely
 * until the work ends, and refuses another start meanwhile.
 */
#include "app/session/background_job.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/wait_for.hpp"

namespace fraktalas {
namespace {

TEST(BackgroundJob, BusyUntilItsResultIsTakenAndOneAtATime) {
  BackgroundJob<std::string> job;
  EXPECT_FALSE(job.busy());
  EXPECT_FALSE(job.takeIfDone());
  EXPECT_FALSE(job.waitAndTake());

  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // The work blocks on a future the test controls, so the checks before set_value surely meet a
  // job that is still running.
  ASSERT_TRUE(job.start([released] {
    released.wait();
    return std::string("first");
  }));
  EXPECT_TRUE(job.busy());
  EXPECT_FALSE(job.start([] { return std::string("second"); })) << "one at a time";
  EXPECT_FALSE(job.takeIfDone()) << "still running";
  release.set_value();
  std::optional<std::string> result;
  // The poll that finds the result also empties the job, so the lambda has to keep it: a further
  // call would get nothing.
  testing::waitFor([&] { return (result = job.takeIfDone()).has_value(); });
  EXPECT_EQ(result, "first");
  EXPECT_FALSE(job.busy());
  EXPECT_FALSE(job.takeIfDone()) << "taken once";

  ASSERT_TRUE(job.start([] { return std::string("again"); }));
  EXPECT_EQ(job.waitAndTake(), "again");
}

TEST(BackgroundJob, WhatTheWorkThrowsIsThrownWhereItIsTaken) {
  BackgroundJob<int> job;
  job.start([]() -> int { throw std::runtime_error("disk full"); });
  EXPECT_THROW(job.waitAndTake(), std::runtime_error);
  EXPECT_FALSE(job.busy());
  EXPECT_TRUE(job.start([] { return 1; })) << "a failed job frees the worker";
}

TEST(BackgroundJob, DestroyingItWaitsForTheWorkRunning) {
  auto finished = std::make_shared<std::atomic<bool>>(false);
  {
    BackgroundJob<int> job;
    job.start([finished] {
      // Without a wait in the destructor, the check after the block would come during this sleep
      // and read false.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      finished->store(true);
      return 0;
    });
  }  // the run ends while the work goes on
  EXPECT_TRUE(finished->load());
}

TEST(BackgroundJob, WithoutAThreadTheWorkIsDoneInStart) {
  BackgroundJob<std::thread::id> job(false);
  ASSERT_TRUE(job.start([] { return std::this_thread::get_id(); }));
  EXPECT_TRUE(job.busy());
  EXPECT_EQ(job.takeIfDone(), std::this_thread::get_id());
}

}  // namespace
}  // namespace fraktalas
