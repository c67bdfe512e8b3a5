/*
 * Keeps the current design between two stacks of whole designs. Undo and redo each move one design
 * across, and a newly recorded change empties the redo stack.
 */
#include "app/design_history.hpp"

namespace fraktalas {

std::string describeChange(const Design& before, const Design& after) {
  // The first difference found names the step: a change of both count and contour is called
  // "iteration count".
  if (before.iterationCount != after.iterationCount) return "iteration count";
  if (before.contour != after.contour) return "initial contour";
  if (after.element.empty() && !before.element.empty()) return "Is naujo";
  return "vector";
}

void DesignHistory::record(const Design& now) {
  // Without this return, recording an unchanged design would add an empty step and lose what could
  // be redone.
  if (now == current_) return;
  undone_.push_back(std::move(current_));
  current_ = now;
  redone_.clear();
}

std::optional<DesignHistory::Step> DesignHistory::undo() {
  if (undone_.empty()) return std::nullopt;
  Step step{std::move(undone_.back()), ""};
  undone_.pop_back();
  // Named before current_ is moved from. The older design goes first, which is step.design here
  // and current_ in redo.
  step.change = describeChange(step.design, current_);
  redone_.push_back(std::move(current_));
  current_ = step.design;
  return step;
}

std::optional<DesignHistory::Step> DesignHistory::redo() {
  if (redone_.empty()) return std::nullopt;
  Step step{std::move(redone_.back()), ""};
  redone_.pop_back();
  step.change = describeChange(current_, step.design);
  undone_.push_back(std::move(current_));
  current_ = step.design;
  return step;
}

}  // namespace fraktalas
