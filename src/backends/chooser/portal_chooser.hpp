// The file chooser of the XDG desktop portal (org.freedesktop.portal.FileChooser), through GIO's
// D-Bus. The calls are asynchronous on a main context of the chooser's own, which every poll
// turns once without waiting. Without a D-Bus session, with one that does not answer within
// busWait, or with no portal that has a file chooser on it, the outcome is unavailable; a D-Bus
// session is never started for it.
#pragma once

#include <chrono>
#include <memory>

#include "backends/chooser/session_bus.hpp"
#include "platform/file_chooser.hpp"

namespace fraktalas {

class PortalChooser final : public FileChooser {
 public:
  static constexpr std::chrono::milliseconds defaultBusWait{5000};

  // Notes in BUS when the session bus does not answer within BUSWAIT.
  explicit PortalChooser(std::shared_ptr<SessionBusState> bus = std::make_shared<SessionBusState>(),
                         std::chrono::milliseconds busWait = defaultBusWait);
  ~PortalChooser() override;  // closes a dialog that is still open

  bool start(const ChooserRequest& request) override;
  ChooserOutcome poll() override;

 private:
  struct Calls;  // the GIO side, in portal_chooser.cpp
  std::unique_ptr<Calls> calls_;
};

}  // namespace fraktalas
