// A file chooser for tests: each dialog stays open for a number of polls, then gives the next of
// the answers it was given; it keeps the requests and counts the polls it was pending.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/file_chooser.hpp"

namespace fraktalas::testing {

class ScriptedChooser : public FileChooser {
 public:
  explicit ScriptedChooser(std::vector<ChooserOutcome> answers, int openPolls = 20)
      : answers_(std::move(answers)), openPolls_(openPolls) {}

  bool start(const ChooserRequest& request) override {
    if (open_ || next_ >= answers_.size()) return false;
    requests.push_back(request);
    open_ = true;
    polls_ = 0;
    return true;
  }
  ChooserOutcome poll() override {
    if (!open_) return {};
    if (++polls_ < openPolls_) {
      ++pendingPolls;
      return {ChooserOutcome::State::pending, ""};
    }
    open_ = false;
    return answers_[next_++];
  }

  std::vector<ChooserRequest> requests;
  int pendingPolls = 0;

 private:
  std::vector<ChooserOutcome> answers_;
  int openPolls_;
  bool open_ = false;
  int polls_ = 0;
  std::size_t next_ = 0;
};

}  // namespace fraktalas::testing
