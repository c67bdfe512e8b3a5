// The files that reach the element editor from outside the keyboard: the desktop's dialog that
// Ctrl+O and Ctrl+Shift+S open, and files dropped on the window. Both are looked at without
// waiting, so that the editor keeps drawing while a dialog is open; what came is taken once.
#pragma once

#include <optional>

#include "platform/file_chooser.hpp"
#include "platform/services.hpp"

namespace fraktalas {

struct FileArrival {
  ChooserPurpose purpose;
  ChooserOutcome outcome;  // chosen (a dropped file is chosen to open), cancelled or unavailable
};

class FileRequests {
 public:
  // Opens the dialog, or has unavailable come at once where the back end has no chooser. False,
  // and nothing changes, while a dialog is open or its answer waits to be taken.
  bool ask(Services& services, const ChooserRequest& request);
  // Whether something came: the dialog's answer, else a dropped file. Never waits.
  bool look(Services& services);
  std::optional<FileArrival> take();

 private:
  std::optional<ChooserPurpose> asked_;  // while the dialog is open
  std::optional<FileArrival> came_;
};

}  // namespace fraktalas
