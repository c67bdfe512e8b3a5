// One piece of work at a time on a thread of its own. The program's thread starts it, looks now
// and then whether it is done and takes what it gave back; the work is handed copies of all it
// uses and touches nothing that the program's thread does. Destroying the job waits for work
// still running, so a run that ends while a file is written leaves the file whole. A job made
// without a thread of its own (where there are no threads, as in the page) does the work at once
// in start, and takes it as done; so does one that cannot have a thread when it starts.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace fraktalas {

template <typename Result>
class BackgroundJob {
 public:
  explicit BackgroundJob(bool ownThread = true) : ownThread_(ownThread) {}
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;
  ~BackgroundJob() {
    if (thread_.joinable()) thread_.join();
  }

  // Started and its result not yet taken.
  bool busy() const { return started_; }

  // Starts the work; false, and nothing started, while busy.
  bool start(std::function<Result()> work) {
    if (started_) return false;
    started_ = true;
    done_.store(false);
    if (!ownThread_) {
      run(work);
      return true;
    }
    try {
      thread_ = std::thread([this, work] { run(work); });
    } catch (const std::system_error&) {
      run(work);  // no thread to be had (the page's pool is in use): the work at once
    }
    return true;
  }

  // The work's result once it is done (what it threw is thrown here); nothing while it runs or
  // when none was started.
  std::optional<Result> takeIfDone() {
    if (!started_ || !done_.load(std::memory_order_acquire)) return std::nullopt;
    return take();
  }

  // Waits for the work and takes its result as takeIfDone does; nothing when none was started.
  std::optional<Result> waitAndTake() {
    if (!started_) return std::nullopt;
    return take();
  }

 private:
  void run(const std::function<Result()>& work) {
    try {
      result_.emplace(work());
    } catch (...) {
      error_ = std::current_exception();
    }
    done_.store(true, std::memory_order_release);
  }

  std::optional<Result> take() {
    if (thread_.joinable()) thread_.join();
    started_ = false;
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    return std::exchange(result_, std::nullopt);
  }

  bool ownThread_;
  bool started_ = false;
  std::thread thread_;
  std::atomic<bool> done_{false};
  std::optional<Result> result_;
  std::exception_ptr error_;
};

}  // namespace fraktalas
