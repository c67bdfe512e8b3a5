// Choosers tried in turn: when one says it is unavailable, the request goes to the next, and only
// when none can show a dialog is the outcome unavailable, with every reason.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/file_chooser.hpp"

namespace fraktalas {

class FallbackChooser final : public FileChooser {
 public:
  explicit FallbackChooser(std::vector<std::unique_ptr<FileChooser>> choosers) : choosers_(std::move(choosers)) {}

  bool start(const ChooserRequest& request) override;
  ChooserOutcome poll() override;

 private:
  std::vector<std::unique_ptr<FileChooser>> choosers_;
  std::optional<ChooserRequest> request_;  // while a dialog is open
  std::size_t current_ = 0;
  std::string reasons_;
};

// The desktop's portal, else zenity.
std::unique_ptr<FileChooser> makeDesktopFileChooser();

}  // namespace fraktalas
