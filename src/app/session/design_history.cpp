/*
 * Keeps the current design between two stacks: recording pushes it onto the undo stack, and undo
 * and redo pass entries through it from one stack to the other. The words for a change stay on the
 * older entry, so both directions name it alike.
 */
#include "app/session/design_history.hpp"

namespace fraktalas {

std::string describeChange(const Design& before, const Design& after) {
  // The first difference found names the step, so a new iteration count hides a new contour.
  if (before.iterationCount != after.iterationCount) return "iteration count";
  if (before.contour != after.contour) return "initial contour";
  if (after.element.empty() && !before.element.empty()) return "Is naujo";
  if (before.element == after.element) return "vector kind";
  return "vector";
}

void DesignHistory::record(const Design& now, int file, const std::string& change) {
  // Returning before redone_ is cleared lets a caller record an unchanged design and still redo.
  if (now == current_.design && file == current_.file) return;
  current_.change = change;
  undone_.push_back(std::move(current_));
  current_ = {now, file, ""};
  redone_.clear();
}

std::string DesignHistory::changeBetween(const Entry& before, const Entry& after) const {
  return before.change.empty() ? describeChange(before.design, after.design) : before.change;
}

std::optional<DesignHistory::Step> DesignHistory::undo() {
  if (undone_.empty()) return std::nullopt;
  Entry before = std::move(undone_.back());
  undone_.pop_back();
  Step step{before.design, changeBetween(before, current_)};
  redone_.push_back(std::move(current_));
  current_ = std::move(before);
  return step;
}

std::optional<DesignHistory::Step> DesignHistory::redo() {
  if (redone_.empty()) return std::nullopt;
  Entry after = std::move(redone_.back());
  redone_.pop_back();
  // Here current_ is the older side; its words are read before it is moved away.
  Step step{after.design, changeBetween(current_, after)};
  undone_.push_back(std::move(current_));
  current_ = std::move(after);
  return step;
}

}  // namespace fraktalas
