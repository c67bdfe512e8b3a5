/*
 * Turns script text into events and plays them. parseScript runs parseLine over the whole text
 * once to check it, keeping just the offset and number of the lines that hold an event;
 * ScriptLines::operator[] runs the same parseLine again when a line is wanted. The line parsers
 * throw a plain std::string, which ScriptBuilder::parse turns into a ScriptError with name and
 * line number. ScriptPlayer moves one cursor over the lines, pushed by mouse readings and by key
 * readings that found nothing, and gathers pointer, buttons, keys and break for its caller to
 * fetch.
 */
#include "backends/script/script.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "backends/script/key_suggestion.hpp"
#include "backends/script/script_source.hpp"
#include "platform/key_codes.hpp"
#include "platform/message_text.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The words are views into text, so they hold only while its bytes do.
std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !isBlank(text[i])) ++i;
    // Blanks at the end leave i == start, and no empty word is added.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::string_view trimEnd(std::string_view text) {
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string quoted(std::string_view word) { return quotedInput(word); }

// Reads one line's event; throws std::string with what is wrong.
class LineParser {
 public:
  // Needs at least one word, since parse reads words_[0] unchecked; parseLine returns before this
  // for an empty line.
  explicit LineParser(std::vector<std::string_view> words) : words_(std::move(words)) {}

  ScriptEvent parse() {
    const std::string_view kind = words_[0];
    if (kind == "move") return parseMove();
    if (kind == "down") return ScriptDown{buttonOr(1)};
    if (kind == "up") return ScriptUp{buttonOr(7)};
    if (kind == "key") return parseKey();
    if (kind == "wait") return parseWait();
    // Reached by a line such as "type#x": no blank follows the word, so parseLine cuts at the '#'
    // and passes on "type" alone.
    if (kind == "type") throw std::string("type needs text after one space");
    throw "unknown event " + quoted(kind) + " (move, down, up, key, type or wait)";
  }

 private:
  // Both counts include the event word itself: 3, 3 means exactly two arguments, and words_[most]
  // is the first word too many.
  void expectWords(std::size_t least, std::size_t most, const char* what) const {
    if (words_.size() < least) throw std::string(words_[0]) + " needs " + what;
    if (words_.size() > most)
      throw "too much after " + std::string(words_[0]) + ": " + quoted(words_[most]);
  }

  static long long wholeNumber(std::string_view word, const char* what) {
    long long value = 0;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    // std::from_chars accepts a minus sign but no plus, so "+5" is read from its second character.
    if (!word.empty() && word[0] == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // Tested first, because the next test would also catch this error and call a huge number "not
    // a whole number".
    if (error == std::errc::result_out_of_range)
      throw std::string(what) + " is out of range: " + quoted(word);
    // end != last refuses a number with something behind it, such as "12x" or "1.5".
    if (error != std::errc{} || end != last || first == last)
      throw std::string(what) + " is not a whole number: " + quoted(word);
    return value;
  }

  ScriptEvent parseMove() const {
    expectWords(3, 3, "X and Y");
    const long long x = wholeNumber(words_[1], "X");
    const long long y = wholeNumber(words_[2], "Y");
    // Clamped while still long long, so that a huge value cannot wrap in the cast to int: "move -5
    // 99999999999" gives (0, 479).
    return ScriptMove{static_cast<int>(std::clamp<long long>(x, 0, Screen::width - 1)),
                      static_cast<int>(std::clamp<long long>(y, 0, Screen::height - 1))};
  }

  // The buttons are separate bits, so they combine in one mask; none is the mask for a line that
  // names no button.
  int buttonOr(int none) const {
    expectWords(1, 2, "a button");
    if (words_.size() == 1) return none;
    const std::string_view name = words_[1];
    if (name == "left") return 1;
    if (name == "right") return 2;
    if (name == "middle") return 4;
    throw "unknown button " + quoted(name) + " (left, right or middle)";
  }

  ScriptEvent parseKey() const {
    expectWords(2, 2, "one key");
    const std::string_view name = words_[1];
    // Tested before the key lookup, so these two names give a break event and never a key.
    if (name == "Ctrl+Break" || name == "Ctrl+C") return ScriptBreak{};
    if (auto key = keys::fromName(name)) return ScriptKeys{{*key}};
    std::string problem = "unknown key " + quoted(name);
    if (auto near = suggestKeyName(name)) problem += " (did you mean " + std::string(*near) + "?)";
    throw problem;
  }

  ScriptEvent parseWait() const {
    expectWords(2, 2, "a number of readings");
    const long long n = wholeNumber(words_[1], "the number of readings");
    // The upper bound also makes the cast to int below lossless.
    if (n < 1 || n > 1'000'000'000)
      throw "wait needs 1 to 1000000000 readings, not " + quoted(words_[1]);
    return ScriptWait{static_cast<int>(n)};
  }

  std::vector<std::string_view> words_;
};

// afterWord starts right behind "type". Only the first space is dropped: "type  a" types a space
// and an a. A tab in that place is refused.
ScriptKeys parseType(std::string_view afterWord) {
  if (afterWord.size() < 2 || afterWord[0] != ' ')
    throw std::string("type needs text after one space");
  const std::string_view text = afterWord.substr(1);
  if (text.size() > maxTypedKeys)
    throw "type text longer than the " + std::to_string(maxTypedKeys) +
        "-key buffer; split it over several type lines";
  ScriptKeys keys;
  for (const char c : text) {
    // Bytes above 127 are negative where char is signed and above '~' where it is not, so both
    // comparisons together refuse them on either kind of platform.
    if (c < ' ' || c > '~') throw std::string("type text may hold only printable ASCII characters");
    keys.keys.push_back(keys::character(c));
  }
  return keys;
}

// The event of one line, or nothing for a blank or comment line.
std::optional<ScriptEvent> parseLine(std::string_view line, std::string& shownText) {
  // Lines are split at '\n' alone, so a file with CRLF endings leaves a '\r' here, which would
  // become part of the last word or of the typed text.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t start = 0;
  while (start < line.size() && isBlank(line[start])) ++start;
  line.remove_prefix(start);
  // Must come before the comment cut and the trimming below, since '#' and trailing blanks are
  // text in a type line. A longer word such as "typed" falls through and is reported as unknown.
  if (line.starts_with("type") && (line.size() == 4 || isBlank(line[4]))) {
    shownText = line;
    return parseType(line.substr(4));
  }
  line = trimEnd(line.substr(0, line.find('#')));
  if (line.empty()) return std::nullopt;
  shownText = line;
  return LineParser(splitWords(line)).parse();
}

std::string_view lineAt(std::string_view text, std::size_t offset) {
  const std::size_t end = text.find('\n', offset);
  return text.substr(offset, end == text.npos ? text.npos : end - offset);
}

}  // namespace

// A friend of ScriptLines, which lets it fill the private offsets and text.
struct ScriptBuilder {
  static Script parse(std::string text, const std::string& name) {
    Script script{name, {}};
    // Moved to its final place before any view is taken: the bytes of a short string can lie
    // inside the string object and would not stay put. Copies of the Script share this text.
    auto shared = std::make_shared<const std::string>(std::move(text));
    const std::string_view all = *shared;
    std::uint32_t lineNumber = 0;
    for (std::size_t offset = 0; offset < all.size();) {
      const std::string_view line = lineAt(all, offset);
      ++lineNumber;
      std::string shown;
      try {
        // The event is dropped here; this pass only checks the line and notes where it starts.
        if (parseLine(line, shown)) {
          script.lines.starts_.push_back({static_cast<std::uint32_t>(offset), lineNumber});
        }
      } catch (const std::string& problem) {
        throw ScriptError(escapedText(name) + ":" + std::to_string(lineNumber) + ": " + problem);
      }
      // line still includes any '\r', so its size plus the '\n' leads to the next line: "move 1 2"
      // at 0 puts the next at 9. A last line without '\n' ends one past the size, hence the < in
      // the loop.
      offset += line.size() + 1;
    }
    script.lines.text_ = std::move(shared);
    return script;
  }
};

ScriptLine ScriptLines::operator[](std::size_t index) const {
  const Start start = starts_.at(index);
  std::string shown;
  // The same bytes passed parseLine when the script was built, so event holds a value and can be
  // dereferenced without a test.
  std::optional<ScriptEvent> event =
      parseLine(lineAt(*text_, start.offset), shown);  // checked when read
  return {static_cast<int>(start.lineNumber), std::move(*event), std::move(shown)};
}

// The size limit also keeps offsets and line numbers within the 32 bits that Start gives them.
Script parseScript(std::string text, const std::string& name) {
  if (text.size() > maxScriptBytes) {
    throw ScriptError(escapedText(name) + ": cannot read the script: it is larger than 64 MiB");
  }
  return ScriptBuilder::parse(std::move(text), name);
}

Script loadScript(const std::string& path) {
  const std::string name = path == standardInputPath ? "standard input" : path;
  std::string text;
  try {
    text = readWholeSource(path, maxScriptBytes);
  } catch (const SourceError& error) {
    // SourceError carries the reason alone, so the name is put in front here.
    throw ScriptError(escapedText(name) + ": cannot read the script: " + error.what());
  }
  return parseScript(std::move(text), name);
}

ScriptPlayer::ScriptPlayer(Script script) : script_(std::move(script)) {}

// The reading that reaches a wait line counts as its first. For "wait 3" waitLeft_ becomes 2, the
// next two readings use that up, and the fourth applies the following line.
bool ScriptPlayer::onMouseReading() {
  if (waitLeft_ > 0) {
    --waitLeft_;
    ++applied_;
    return true;
  }
  if (next_ >= script_.lines.size()) return false;
  const ScriptEvent& event = lineAt(next_++).event;
  if (const auto* wait = std::get_if<ScriptWait>(&event))
    waitLeft_ = wait->readings - 1;
  else
    apply(event);
  ++applied_;
  return true;
}

bool ScriptPlayer::onEmptyKeyReading() {
  if (finished()) return false;
  // A key reading neither shortens a wait nor lets a later key line overtake it.
  if (waitLeft_ > 0) return true;
  const ScriptEvent& event = lineAt(next_).event;
  if (std::holds_alternative<ScriptKeys>(event) || std::holds_alternative<ScriptBreak>(event)) {
    ++next_;
    apply(event);
    ++applied_;
  }
  // True even when a mouse or wait line is next and nothing was applied; progress() then stands
  // still.
  return true;
}

// Wait events do nothing here, as onMouseReading handles them itself. Buttons add up: down left
// and down right give 3, and up left then leaves 2.
void ScriptPlayer::apply(const ScriptEvent& event) {
  if (const auto* move = std::get_if<ScriptMove>(&event)) {
    x_ = move->x;
    y_ = move->y;
  } else if (const auto* down = std::get_if<ScriptDown>(&event)) {
    buttons_ |= down->buttons;
  } else if (const auto* up = std::get_if<ScriptUp>(&event)) {
    buttons_ &= ~up->buttons;
  } else if (const auto* keys = std::get_if<ScriptKeys>(&event)) {
    keys_.insert(keys_.end(), keys->keys.begin(), keys->keys.end());
  } else if (std::holds_alternative<ScriptBreak>(event)) {
    break_ = true;
  }
}

// The reference points into the one cached line and shows another line's content after a call with
// a different index, so use it before asking again.
const ScriptLine& ScriptPlayer::lineAt(std::size_t index) const {
  if (!decoded_ || decodedIndex_ != index) {
    decoded_ = script_.lines[index];
    decodedIndex_ = index;
  }
  return *decoded_;
}

const ScriptLine* ScriptPlayer::pendingLine() const {
  // next_ has already passed the wait line while its readings run, so the line still pending is
  // the one before; next_ is at least 1 here.
  if (waitLeft_ > 0) return &lineAt(next_ - 1);
  if (next_ < script_.lines.size()) return &lineAt(next_);
  return nullptr;
}

int ScriptPlayer::pendingLineNumber() const {
  const ScriptLine* line = pendingLine();
  return line ? line->lineNumber : 0;
}

std::string ScriptPlayer::pendingLineText() const {
  const ScriptLine* line = pendingLine();
  return line ? line->text : std::string{};
}

// Leaves the queue empty, so each key is handed over once.
std::vector<std::string> ScriptPlayer::takeKeys() { return std::exchange(keys_, {}); }

bool ScriptPlayer::takeBreak() { return std::exchange(break_, false); }

}  // namespace fraktalas
