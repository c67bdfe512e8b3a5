// The file chooser of the XDG desktop portal (org.freedesktop.portal.FileChooser), through GIO's
// D-Bus. The calls are asynchronous on a main context of the chooser's own, which every poll
// turns once without waiting. Without a D-Bus session, or with no portal that has a file chooser
// on it, the outcome is unavailable; a D-Bus session is never started for it.
#pragma once

#include <memory>

#include "platform/file_chooser.hpp"

namespace fraktalas {

class PortalChooser final : public FileChooser {
 public:
  PortalChooser();
  ~PortalChooser() override;  // closes a dialog that is still open

  bool start(const ChooserRequest& request) override;
  ChooserOutcome poll() override;

 private:
  struct Calls;  // the GIO side, in portal_chooser.cpp
  std::unique_ptr<Calls> calls_;
};

}  // namespace fraktalas
