// Script files that drive the program, one event a line:
//   move X Y           the pointer to (X, Y), clamped to 0..639 x 0..479
//   down [BUTTON]      press left (default), right or middle; several may be held
//   up [BUTTON]        release that button; with none named, all of them
//   key K              one key: a printable character, or Esc Enter Backspace Tab Space Up Down
//                      Left Right Home End PgUp PgDn Ins Del F1..F12, Ctrl+A..Ctrl+Z (codes 1..26)
//                      and Ctrl+Shift+Z (as Ctrl+Y), or Ctrl+Break (also Ctrl+C)
//   type TEXT          the characters after the one space, spaces included, as keys; '#' is text
//                      here (use `type #` for the key #); at most 15, the size of the key buffer
//   wait N             N readings of the mouse with nothing new (N >= 1)
// '#' starts a comment on every other line; blank lines are ignored. Every mouse reading applies
// the next line (a wait lasts its readings); a key reading that finds no key pending applies the
// next line when it is a key, type or Ctrl+Break line. Parsed completely before anything runs, so
// a bad line is reported with its number. A script is a regular file or standard input ("-") of at
// most maxScriptBytes; it is kept as its own text and decoded again line by line as it is played.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/key_buffer.hpp"

namespace fraktalas {

struct ScriptMove {  // clamped to the screen when parsed
  int x = 0, y = 0;
  bool operator==(const ScriptMove&) const = default;
};
struct ScriptDown {  // mask of the named button
  int buttons = 1;
  bool operator==(const ScriptDown&) const = default;
};
struct ScriptUp {  // 7 when no button is named: all of them
  int buttons = 7;
  bool operator==(const ScriptUp&) const = default;
};
struct ScriptKeys {  // "key K" (one) or "type TEXT" (several)
  std::vector<std::string> keys;
  bool operator==(const ScriptKeys&) const = default;
};
struct ScriptBreak {  // key Ctrl+Break
  bool operator==(const ScriptBreak&) const = default;
};
struct ScriptWait {
  int readings = 1;
  bool operator==(const ScriptWait&) const = default;
};

using ScriptEvent =
    std::variant<ScriptMove, ScriptDown, ScriptUp, ScriptKeys, ScriptBreak, ScriptWait>;

struct ScriptLine {
  int lineNumber = 0;  // 1-based line in the file
  ScriptEvent event;
  std::string text;  // the line as written, comment removed, for messages
};

// "FILE:LINE: what is wrong"
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The lines that hold an event: the checked text of the script and where each such line starts,
// 8 bytes a line beside the text, in blocks that never move (no copies while a script grows). A
// line is decoded when it is asked for.
class ScriptLines {
 public:
  std::size_t size() const { return starts_.size(); }
  bool empty() const { return starts_.empty(); }
  ScriptLine operator[](std::size_t index) const;

 private:
  friend struct ScriptBuilder;
  struct Start {
    std::uint32_t offset;
    std::uint32_t lineNumber;
  };
  std::shared_ptr<const std::string> text_;
  std::deque<Start> starts_;
};

struct Script {
  std::string name;  // file name used in messages
  ScriptLines lines;
};

constexpr std::size_t maxTypedKeys = KeyBuffer::capacity;
constexpr std::size_t maxScriptBytes = 64 * 1024 * 1024;

// Throws ScriptError naming the file and line; loadScript also when the file cannot be read whole:
// missing, not a regular file, larger than maxScriptBytes, or a read error. "-" is standard input.
Script parseScript(std::string text, const std::string& name);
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

  // The pointer starts at (0, 0) with no button down.
  int x() const { return x_; }
  int y() const { return y_; }
  int buttons() const { return buttons_; }
  // Keys that the applied lines produced, oldest first; the back end moves them to its queue.
  std::vector<std::string> takeKeys();
  bool takeBreak();
  // Advances whenever the script moves on: a line applied or a reading of a wait spent.
  std::size_t progress() const { return applied_; }
  // The line that pendingLineNumber names, as written ("" when used up).
  std::string pendingLineText() const;

 private:
  void apply(const ScriptEvent& event);
  const ScriptLine& lineAt(std::size_t index) const;
  const ScriptLine* pendingLine() const;

  Script script_;
  mutable std::optional<ScriptLine> decoded_;  // the line last asked for, decoded once
  mutable std::size_t decodedIndex_ = 0;
  std::size_t next_ = 0;
  int waitLeft_ = 0;
  std::size_t applied_ = 0;
  int x_ = 0, y_ = 0, buttons_ = 0;
  std::vector<std::string> keys_;
  bool break_ = false;
};

}  // namespace fraktalas
