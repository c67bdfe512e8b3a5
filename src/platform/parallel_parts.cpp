#include "platform/parallel_parts.hpp"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace fraktalas {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool threads = false;
#else
constexpr bool threads = true;
#endif

}  // namespace

int usableCores() {
  if (!threads) return 1;
  unsigned count = std::thread::hardware_concurrency();
#ifdef __linux__
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const auto usable = static_cast<unsigned>(CPU_COUNT(&allowed));
    count = count == 0 ? usable : std::min(count, usable);
  }
#endif
  return static_cast<int>(std::max(count, 1u));
}

void inParallel(int parts, const std::function<void(int)>& work) {
  std::vector<std::exception_ptr> errors(static_cast<std::size_t>(std::max(parts, 0)));
  const auto run = [&](int part) {
    try {
      work(part);
    } catch (...) {
      errors[static_cast<std::size_t>(part)] = std::current_exception();
    }
  };
  std::vector<std::thread> helpers;
  int inTurn = 1;  // the parts from here on run on this thread
  if (threads && parts > 1) {
    helpers.reserve(static_cast<std::size_t>(parts - 1));
    try {
      for (int part = 1; part < parts; ++part) helpers.emplace_back(run, part);
      inTurn = parts;
    } catch (const std::system_error&) {
      inTurn = static_cast<int>(helpers.size()) + 1;  // no more threads: the rest in turn
    }
  }
  if (parts > 0) run(0);
  for (int part = inTurn; part < parts; ++part) run(part);
  for (std::thread& helper : helpers) helper.join();
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
}

void yieldToProgram() {
#ifdef __linux__
  // A thread of nice 10 gets about a tenth of what one of nice 0 gets of a core both want.
  constexpr int workerNice = 10;
  // On Linux the nice value is the thread's own, and threads it starts inherit it.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), workerNice);
#endif
}

}  // namespace fraktalas
