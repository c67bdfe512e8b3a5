// Headless scripted back end, for tests, demos and screenshots. Input comes from a script; the
// clock is simulated (starts at 12:00:00 or a given time and advances a fixed step at every poll
// of the mouse, the keyboard or the clock, wrapping at midnight), so every run is repeatable.
// Keys wait in a buffer of 15, like the PC's; keys beyond that are dropped. The script's end ends
// the run (exit code 0) at the first poll that needs another line; a script that makes no progress
// for stuckPolls polls ends it with exit code 1 and a message naming the line. Nothing is shown;
// the last screen can be written as a PNG. SIGHUP, SIGINT, SIGQUIT, SIGTERM and SIGPIPE end the run
// in order at the next poll (exit code 0), as in the window (platform/stop_signals.hpp).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "backends/script/script.hpp"
#include "platform/backend.hpp"
#include "platform/key_buffer.hpp"
#include "platform/stop_signals.hpp"

namespace fraktalas {

class HeadlessBackend : public Backend {
 public:
  static constexpr double clockStep = 0.001;  // simulated seconds per poll
  static constexpr double defaultStartSeconds = 12 * 3600.0;
  static constexpr std::size_t stuckPolls = 100000;

  HeadlessBackend(Script script, double startSeconds = defaultStartSeconds);

  void pump(PollKind kind, bool pointerShown) override;
  PointerState pointer() const override;
  std::string takeKey() override;
  bool takeBreakRequest() override;
  double secondsSinceMidnight() override { return clock_; }
  void presentNow(bool) override {}
  void sleepFor(double seconds) override;
  void setTitle(const std::string& text) override { title_ = text; }
  // None unless a test gives one: a headless run shows no dialog.
  FileChooser* fileChooser() override { return chooser_.get(); }
  std::optional<std::string> takeDroppedFile() override;
  void setStatus(const StatusText& status) override { status_ = status; }

  // Test hooks: put keys, move the clock, give a file chooser or drop a file directly.
  void pushKey(const std::string& key);
  void setClock(double seconds);  // wrapped into one day
  void useFileChooser(std::unique_ptr<FileChooser> chooser) { chooser_ = std::move(chooser); }
  void dropFile(const std::string& path) { dropped_ = path; }
  std::size_t polls() const { return polls_; }
  // The last title the program set, as a window would show it.
  const std::string& title() const { return title_; }
  // The last status strip, as a window would draw it.
  const StatusText& status() const { return status_; }

 private:
  void moveKeysFromScript();
  std::string stuckMessage() const;

  StopSignals stopSignals_;
  ScriptPlayer player_;
  KeyBuffer keys_;
  double clock_;
  std::size_t polls_ = 0;
  std::size_t pollsSinceProgress_ = 0;
  std::size_t lastProgress_ = 0;
  std::string title_;
  std::unique_ptr<FileChooser> chooser_;
  std::optional<std::string> dropped_;
  StatusText status_;
};

}  // namespace fraktalas
