// Script files that drive the program: one event a line, '#' starts a comment, blank lines are
// ignored. Parsed completely before anything runs, so a bad line is reported with its number.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace fraktalas {

struct ScriptMove { int x = 0, y = 0; };         // clamped to the screen when parsed
struct ScriptDown { int buttons = 1; };          // mask of the named button
struct ScriptUp { int buttons = 7; };            // 7 when no button is named: all of them
struct ScriptKeys { std::vector<std::string> keys; };  // "key K" (one) or "type TEXT" (several)
struct ScriptBreak {};                           // key Ctrl+Break
struct ScriptWait { int readings = 1; };

using ScriptEvent = std::variant<ScriptMove, ScriptDown, ScriptUp, ScriptKeys, ScriptBreak, ScriptWait>;

struct ScriptLine {
  int lineNumber = 0;  // 1-based line in the file
  ScriptEvent event;
};

// "FILE:LINE: what is wrong"
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Script {
  std::string name;  // file name used in messages
  std::vector<ScriptLine> lines;
};

// Throws ScriptError naming the file and line.
Script parseScript(const std::string& text, const std::string& name);
Script loadScript(const std::string& path);

// Plays a script into a pointer, a key queue and a break request, reading by reading.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(Script script);

  // A reading of the mouse status: applies the next line (a wait line lasts its readings).
  // Returns false when the script is used up and a new line was needed.
  bool onMouseReading();
  // A key reading that found no key pending: applies the next line if it is a key, type or
  // Ctrl+Break line. Returns false when the script is used up.
  bool onEmptyKeyReading();

  bool finished() const { return next_ >= script_.lines.size() && waitLeft_ == 0; }
  // Line number of the next line to apply (for "stuck" messages), 0 when used up.
  int pendingLineNumber() const;
  const std::string& name() const { return script_.name; }

  int x() const { return x_; }
  int y() const { return y_; }
  int buttons() const { return buttons_; }
  // Keys that the applied lines produced, oldest first; the back end moves them to its queue.
  std::vector<std::string> takeKeys();
  bool takeBreak();
  // Number of lines applied so far (advances when the script moves on).
  std::size_t progress() const { return applied_; }

 private:
  void apply(const ScriptEvent& event);

  Script script_;
  std::size_t next_ = 0;
  int waitLeft_ = 0;
  std::size_t applied_ = 0;
  int x_ = 0, y_ = 0, buttons_ = 0;
  std::vector<std::string> keys_;
  bool break_ = false;
};

}  // namespace fraktalas
