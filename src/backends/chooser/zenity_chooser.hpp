// The file chooser of zenity, for a desktop without a portal: zenity runs as a child process whose
// answer, the path on one line, is read from a pipe at every poll.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/chooser/child_process.hpp"
#include "backends/chooser/session_bus.hpp"
#include "platform/file_chooser.hpp"

namespace fraktalas {

// zenity's arguments for the request, each given to it as one argument.
std::vector<std::string> zenityArguments(const ChooserRequest& request);

class ZenityChooser final : public FileChooser {
 public:
  // PROGRAM is looked for on PATH at every start. When BUS says the session bus is silent, the
  // program runs with an address that fails at once.
  explicit ZenityChooser(std::string program = "zenity",
                         std::shared_ptr<const SessionBusState> bus = nullptr)
      : program_(std::move(program)), bus_(std::move(bus)) {}

  bool start(const ChooserRequest& request) override;
  ChooserOutcome poll() override;

 private:
  ChooserOutcome outcomeOfExit() const;

  std::string program_;
  std::shared_ptr<const SessionBusState> bus_;
  std::unique_ptr<ChildProcess> child_;
  std::optional<ChooserOutcome> ready_;  // an outcome known at the start
};

}  // namespace fraktalas
