/*
 * Hands one request down a list of choosers. start opens only the first; poll asks the current one
 * and, when it is unavailable, starts the next within the same call. request_ keeps a copy for
 * that, and marks a dialog as open until a final outcome clears it.
 */
#include "backends/chooser/fallback_chooser.hpp"

#include "backends/chooser/portal_chooser.hpp"
#include "backends/chooser/zenity_chooser.hpp"

namespace fraktalas {

using State = ChooserOutcome::State;

bool FallbackChooser::start(const ChooserRequest& request) {
  if (request_) return false;
  current_ = 0;
  reasons_.clear();
  if (choosers_.empty() || !choosers_[0]->start(request)) return false;
  request_ = request;
  return true;
}

ChooserOutcome FallbackChooser::poll() {
  if (!request_) return {};
  for (;;) {
    const ChooserOutcome outcome = choosers_[current_]->poll();
    if (outcome.state != State::unavailable) {
      if (outcome.state != State::pending) request_.reset();
      return outcome;
    }
    reasons_ += (reasons_.empty() ? "" : "; ") + outcome.text;
    if (++current_ == choosers_.size() || !choosers_[current_]->start(*request_)) {
      request_.reset();
      return {State::unavailable, reasons_};
    }
  }
}

std::unique_ptr<FileChooser> makeDesktopFileChooser() {
  std::vector<std::unique_ptr<FileChooser>> choosers;
  // Shared by both: the portal's chooser, tried first, notes a silent bus here before zenity is
  // started.
  const auto bus = std::make_shared<SessionBusState>();
  choosers.push_back(std::make_unique<PortalChooser>(bus));
  choosers.push_back(std::make_unique<ZenityChooser>("zenity", bus));
  return std::make_unique<FallbackChooser>(std::move(choosers));
}

}  // namespace fraktalas
