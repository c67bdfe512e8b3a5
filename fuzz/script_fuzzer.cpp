// The script reader and player on any bytes: a script is either refused with a clean message that
// names the file and a line that exists, or every line it keeps is in range (moves on the screen,
// waits of 1 to 1000000000 readings, at most 15 keys, printable text, rising line numbers), and
// playing it keeps the pointer on the screen.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "backends/script/script.hpp"
#include "fuzz_check.hpp"
#include "platform/screen.hpp"

namespace {

using namespace fraktalas;

constexpr const char* name = "fuzz.txt";
// Bounds the play: one wait may last 1000000000 readings, so a script need not end within a run.
constexpr int playedReadings = 5000;

// Counts a last line that lacks its newline, but no empty line after a final newline: "" gives 0,
// "a\n" gives 1 and "a\nb" gives 2. For empty text, then, no refusal could name a valid line.
int lineCount(const std::string& text) {
  const auto newlines = std::count(text.begin(), text.end(), '\n');
  return static_cast<int>(newlines) + (text.empty() || text.back() == '\n' ? 0 : 1);
}

void checkRefusal(const std::string& message, int lines) {
  FUZZ_CHECK(fuzz::cleanMessage(message));
  const std::string prefix = std::string(name) + ":";
  FUZZ_CHECK(message.rfind(prefix, 0) == 0);
  // atoi stops at the first character that is not a digit and gives 0 where there is no number, so
  // a message without a line number fails the next check.
  const int line = std::atoi(message.c_str() + prefix.size());
  FUZZ_CHECK(line >= 1 && line <= lines);
}

void checkEvent(const ScriptEvent& event) {
  if (const auto* move = std::get_if<ScriptMove>(&event)) {
    FUZZ_CHECK(move->x >= 0 && move->x < Screen::width && move->y >= 0 && move->y < Screen::height);
  } else if (const auto* wait = std::get_if<ScriptWait>(&event)) {
    FUZZ_CHECK(wait->readings >= 1 && wait->readings <= 1'000'000'000);
  } else if (const auto* keys = std::get_if<ScriptKeys>(&event)) {
    FUZZ_CHECK(!keys->keys.empty() && keys->keys.size() <= maxTypedKeys);
    // A key is one character, or two of which the first is a NUL byte; size() counts that NUL,
    // where a C string would end at it.
    for (const std::string& key : keys->keys)
      FUZZ_CHECK(key.size() == 1 || (key.size() == 2 && key[0] == '\0'));
  } else if (const auto* down = std::get_if<ScriptDown>(&event)) {
    // A press names exactly one button bit; a release may also be 7, all three bits at once.
    FUZZ_CHECK(down->buttons == 1 || down->buttons == 2 || down->buttons == 4);
  } else if (const auto* up = std::get_if<ScriptUp>(&event)) {
    FUZZ_CHECK(up->buttons == 1 || up->buttons == 2 || up->buttons == 4 || up->buttons == 7);
  }
}

void checkLines(const Script& script, int lines) {
  int previous = 0;
  for (std::size_t i = 0; i < script.lines.size(); ++i) {
    const ScriptLine line = script.lines[i];
    // Strictly rising from 0, so a duplicate or zero line number fails, while gaps between kept
    // lines are allowed.
    FUZZ_CHECK(line.lineNumber > previous && line.lineNumber <= lines);
    previous = line.lineNumber;
    FUZZ_CHECK(!line.text.empty());
    for (const char c : line.text) FUZZ_CHECK((c >= ' ' && c <= '~') || c == '\t');
    checkEvent(line.event);
  }
}

void play(Script script) {
  ScriptPlayer player(std::move(script));
  for (int reading = 0; reading < playedReadings; ++reading) {
    // Every third reading is an empty key reading: readings 0 and 1 are of the mouse, 2 of the
    // keys, 3 and 4 of the mouse again.
    const bool more = reading % 3 == 2 ? player.onEmptyKeyReading() : player.onMouseReading();
    FUZZ_CHECK(player.x() >= 0 && player.x() < Screen::width && player.y() >= 0 &&
               player.y() < Screen::height);
    FUZZ_CHECK(player.buttons() >= 0 && player.buttons() <= 7);
    FUZZ_CHECK(player.takeKeys().size() <= maxTypedKeys);
    FUZZ_CHECK(player.pendingLineNumber() >= 0);
    // A reading that reports no more must leave the player finished with no line pending; running
    // out of readings first is no failure.
    if (!more) {
      FUZZ_CHECK(player.finished() && player.pendingLineNumber() == 0);
      break;
    }
  }
  // Progress may not outrun the readings: at most 5000 after 5000 of them.
  FUZZ_CHECK(player.progress() <= static_cast<std::size_t>(playedReadings));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // Counted before parseScript, which is handed the text by move; the refusal check still needs
  // the number afterwards.
  const int lines = lineCount(text);
  Script script;
  try {
    script = parseScript(std::move(text), name);
  } catch (const ScriptError& error) {
    checkRefusal(error.what(), lines);
    return 0;
  }
  checkLines(script, lines);
  play(std::move(script));
  return 0;
}
