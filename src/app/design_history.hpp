// Undo and redo over the design: every change that the editor makes (a vector drawn, "Is naujo",
// a new initial contour, a new iteration count) is a step. The history lasts for the run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/design.hpp"

namespace fraktalas {

// What changed from one design to the next, in words for the title: "vector", "Is naujo",
// "initial contour", "iteration count".
std::string describeChange(const Design& before, const Design& after);

class DesignHistory {
 public:
  explicit DesignHistory(Design start = {}) : current_(std::move(start)) {}

  // The design as it is now; a change from the last one recorded becomes a step that can be
  // undone, and clears what could be redone.
  void record(const Design& now);
  const Design& current() const { return current_; }

  struct Step {
    Design design;       // the design to put in place
    std::string change;  // what the step takes back or does again
  };
  std::optional<Step> undo();
  std::optional<Step> redo();

 private:
  Design current_;
  std::vector<Design> undone_;  // older designs, newest last
  std::vector<Design> redone_;  // designs that redo brings back, next last
};

}  // namespace fraktalas
