// The desktop's file chooser lives in a module of its own, fraktalas-chooser.so, loaded when a
// window first asks for a chooser: GIO, GObject and GLib, which the portal needs, are then no part
// of a window's start. The module is found by platform/module_loader.hpp.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/file_chooser.hpp"
#include "platform/module_loader.hpp"

namespace fraktalas {

// The module's one entry point: makeDesktopFileChooser's chooser.
using MakeFileChooser = FileChooser*();
inline constexpr ModuleEntry<MakeFileChooser> chooserModule{"fraktalas-chooser.so",
                                                            "fraktalas_make_file_chooser"};

// What stands for the desktop's chooser when its module cannot be loaded: every dialog asked for
// is unavailable, for that reason.
class UnloadedChooser final : public FileChooser {
 public:
  explicit UnloadedChooser(std::string reason) : reason_(std::move(reason)) {}
  bool start(const ChooserRequest&) override {
    if (asked_) return false;
    asked_ = true;
    return true;
  }
  ChooserOutcome poll() override {
    if (!asked_) return {};
    asked_ = false;
    return {ChooserOutcome::State::unavailable, reason_};
  }

 private:
  std::string reason_;
  bool asked_ = false;
};

inline std::unique_ptr<FileChooser> loadDesktopFileChooser() {
  try {
    return std::unique_ptr<FileChooser>(loadModuleEntry(chooserModule)());
  } catch (const std::exception& error) {
    return std::make_unique<UnloadedChooser>(error.what());
  }
}

}  // namespace fraktalas
