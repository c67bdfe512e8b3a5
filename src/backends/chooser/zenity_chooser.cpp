/*
 * Runs zenity as a child process and turns its exit code and output into a chooser's outcome.
 * start either launches the child or stores in ready_ why it cannot; poll then hands over that
 * stored outcome, or watches the child until it ends. A final outcome is given once, after which a
 * new start is accepted.
 */
#include "backends/chooser/zenity_chooser.hpp"

#include <cstdlib>
#include <system_error>

#include "backends/chooser/design_files.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

using State = ChooserOutcome::State;

bool hasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// The last line that zenity wrote to its errors, for the reason it failed.
std::string lastLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // The line ends at the back are gone by now, so "a\nb\n" gives "b" and not an empty string.
  const std::size_t start = text.rfind('\n');
  return start == std::string::npos ? text : text.substr(start + 1);
}

}  // namespace

std::vector<std::string> zenityArguments(const ChooserRequest& request) {
  std::vector<std::string> arguments{"--file-selection",
                                     "--title=" + chooserTitle(request.purpose)};
  std::string start = absoluteFolder(request.folder);
  // The slash at the end marks a folder with no file named: "/home/a" becomes "/home/a/", or
  // "/home/a/x.json" when saving as x.json.
  if (!start.ends_with('/')) start += '/';
  if (request.purpose == ChooserPurpose::saveAs) start += request.name;
  arguments.push_back("--filename=" + start);
  for (const FileFilter& filter : chooserFilters) {
    arguments.push_back("--file-filter=" + std::string(filter.label) + " | " +
                        std::string(filter.patterns));
  }
  if (request.purpose == ChooserPurpose::saveAs) {
    arguments.push_back("--save");
    arguments.push_back("--confirm-overwrite");
  }
  return arguments;
}

bool ZenityChooser::start(const ChooserRequest& request) {
  if (child_ || ready_) return false;
  const std::optional<std::string> program = findProgram(program_);
  if (!program) {
    // Kept for poll, with start still true: FallbackChooser takes its reasons from poll's
    // outcomes, and a false here would lose this one.
    ready_ = {State::unavailable, program_ + " is not installed"};
  } else if (!hasDisplay()) {
    ready_ = {State::unavailable, "no display for " + program_};
  } else {
    try {
      std::vector<std::string> changes;
      // Read at each start, since the portal's chooser may have found the bus silent only just
      // before; bus_ may be null.
      if (bus_ && bus_->silent)
        changes.push_back(std::string("DBUS_SESSION_BUS_ADDRESS=") + failingBusAddress);
      child_ = std::make_unique<ChildProcess>(*program, zenityArguments(request), changes);
    } catch (const std::system_error& error) {
      ready_ = {State::unavailable, escapedText(error.what())};
    }
  }
  return true;
}

ChooserOutcome ZenityChooser::poll() {
  if (ready_) {
    const ChooserOutcome outcome = *ready_;
    ready_.reset();
    return outcome;
  }
  if (!child_) return {};
  if (!child_->poll()) return {State::pending, {}};
  const ChooserOutcome outcome = outcomeOfExit();
  // Only after outcomeOfExit, which reads the child; without the reset the next start would be
  // refused.
  child_.reset();
  return outcome;
}

// zenity ends with 0 and the path on a line, with 1 when the dialog is closed, and with another
// code when it could not show it.
ChooserOutcome ZenityChooser::outcomeOfExit() const {
  std::string path = child_->output();
  // Takes off just one newline, so a file name that itself ends in one keeps it.
  if (path.ends_with('\n')) path.pop_back();
  if (child_->exitCode() == 0)
    return path.empty() ? ChooserOutcome{State::cancelled, {}}
                        : ChooserOutcome{State::chosen, path};
  if (child_->exitCode() == 1) return {State::cancelled, {}};
  const std::string reason = escapedText(lastLine(child_->errors()));
  return {State::unavailable, program_ + " failed (exit code " +
                                  std::to_string(child_->exitCode()) + ")" +
                                  (reason.empty() ? "" : ": " + reason)};
}

}  // namespace fraktalas
