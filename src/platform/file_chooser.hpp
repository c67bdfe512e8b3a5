// The desktop's dialog that picks a design file to open, or a place to save one, without holding up
// the caller's loop: start() opens it, and poll(), called once an input cycle, says whether it is
// still open and what came of it. The desktop's own chooser is in backends/chooser/.
#pragma once

#include <string>

namespace fraktalas {

enum class ChooserPurpose { open, saveAs };

struct ChooserRequest {
  ChooserPurpose purpose = ChooserPurpose::open;
  std::string folder;  // where the dialog starts; "" for the current folder
  std::string name;    // the name it suggests (save as only)
};

struct ChooserOutcome {
  enum class State {
    idle,        // no dialog was started
    pending,     // the dialog is open
    chosen,      // text is the path chosen
    cancelled,   // the person closed the dialog without a file
    unavailable  // no dialog can be shown here; text says why, escaped (message_text.hpp)
  };
  State state = State::idle;
  std::string text;
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // Opens the dialog; false, and nothing changes, while one is still open.
  virtual bool start(const ChooserRequest& request) = 0;
  // Never waits. Gives chosen, cancelled or unavailable once; after that the chooser is idle.
  virtual ChooserOutcome poll() = 0;
};

}  // namespace fraktalas
