/*
 * Keeps the state of one request in two optionals: ask sets asked_, look turns the dialog's answer
 * or a dropped file into came_, and take empties came_. One arrival is held at a time, so the
 * caller must take it before look can fetch another.
 */
#include "app/session/file_requests.hpp"

namespace fraktalas {

using State = ChooserOutcome::State;

bool FileRequests::ask(Services& services, const ChooserRequest& request) {
  if (asked_ || came_) return false;
  FileChooser* chooser = services.fileChooser();
  if (chooser == nullptr) {
    came_ = FileArrival{request.purpose, {State::unavailable, "this back end has no file chooser"}};
    return true;
  }
  if (!chooser->start(request)) return false;
  asked_ = request.purpose;
  return true;
}

bool FileRequests::look(Services& services) {
  if (came_) return true;
  if (asked_) {
    ChooserOutcome outcome = services.fileChooser()->poll();
    if (outcome.state != State::pending) {
      // An open request that polls as idle has no answer left to wait for, so it ends as
      // cancelled.
      if (outcome.state == State::idle) outcome.state = State::cancelled;
      came_ = FileArrival{*asked_, outcome};
      asked_.reset();
      return true;
    }
  }
  if (auto dropped = services.takeDroppedFile())
    came_ = FileArrival{ChooserPurpose::open, {State::chosen, *dropped}};
  return came_.has_value();
}

std::optional<FileArrival> FileRequests::take() {
  std::optional<FileArrival> came = std::move(came_);
  // A moved-from optional still holds a value; without the reset look would keep reporting it and
  // ask would refuse.
  came_.reset();
  return came;
}

}  // namespace fraktalas
