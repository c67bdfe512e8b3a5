// Two pieces of code timed in alternating rounds (A B, B A, A B, ...), so that the machine's
// drift weighs on both alike, and their ratio A/B reported as benchmark counters: the medians'
// ratio and the best times' ratio (other work on a shared machine only ever adds time).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace fraktalas::bench {

class AlternatingRounds {
 public:
  // One round of each; the benchmark's iteration is given A's time (UseManualTime).
  void round(benchmark::State& state, const auto& a, const auto& b) {
    const bool aFirst = a_.size() % 2 == 0;
    if (!aFirst) b_.push_back(secondsOf(b));
    a_.push_back(secondsOf(a));
    if (aFirst) b_.push_back(secondsOf(b));
    state.SetIterationTime(a_.back());
  }

  // "NAME_ms" (or "_us") for the medians of both, "ratio" and "best_ratio" for A over B.
  void report(benchmark::State& state, const std::string& aName, const std::string& bName,
              double unit = 1e3, const std::string& suffix = "_ms") const {
    state.counters[aName + suffix] = median(a_) * unit;
    state.counters[bName + suffix] = median(b_) * unit;
    state.counters["ratio"] = median(a_) / median(b_);
    state.counters["best_ratio"] =
        *std::min_element(a_.begin(), a_.end()) / *std::min_element(b_.begin(), b_.end());
  }

 private:
  static double secondsOf(const auto& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  static double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  }

  std::vector<double> a_, b_;
};

}  // namespace fraktalas::bench
