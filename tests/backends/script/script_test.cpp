/*
 * Checks the script language and its playback. parseScript turns text into numbered lines with one
 * event each, or throws a ScriptError naming the source, line and problem; loadScript does the
 * same for a file after refusing unsuitable sources. ScriptPlayer then hands the lines out as the
 * program reads its input: a mouse reading uses up one line or one reading of a wait, an empty key
 * reading only a key line. Keys and breaks stay with the player until they are taken.
 */
#include "backends/script/script.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/key_codes.hpp"

namespace fraktalas {
namespace {

// The count check does not stop the test, so a text that gives no line yields a default event
// instead of an access past the end.
ScriptEvent onlyEvent(const std::string& text) {
  const Script script = parseScript(text, "s");
  EXPECT_EQ(script.lines.size(), 1u) << text;
  return script.lines.empty() ? ScriptEvent{} : script.lines[0].event;
}

ScriptKeys keysOf(std::initializer_list<std::string> keys) { return ScriptKeys{keys}; }

// Positions are held to 0..639 and 0..479, so "move -5 9999" gives 0, 479. Buttons are bits: left
// 1, right 2, middle 4, and a bare up names all three, 7. After type and one space the rest is
// taken as it stands, including further spaces and #, which elsewhere begins a comment.
TEST(ScriptReader, ReadsEachKindOfLine) {
  const struct {
    std::string line;
    ScriptEvent event;
  } cases[] = {
      {"move 10 20", ScriptMove{10, 20}},
      {"  move   639\t479  ", ScriptMove{639, 479}},
      {"move -5 9999", ScriptMove{0, 479}},
      {"move 700 -1", ScriptMove{639, 0}},
      {"move +3 4 # comment", ScriptMove{3, 4}},
      {"down", ScriptDown{1}},
      {"down right", ScriptDown{2}},
      {"down middle", ScriptDown{4}},
      {"up", ScriptUp{7}},
      {"up left", ScriptUp{1}},
      {"key m", keysOf({"m"})},
      {"key M", keysOf({"M"})},
      {"key ?", keysOf({"?"})},
      {"key Esc", keysOf({keys::character(27)})},
      {"key Enter", keysOf({keys::character(13)})},
      {"key Backspace", keysOf({keys::character(8)})},
      {"key Space", keysOf({" "})},
      {"key Up", keysOf({keys::extended(72)})},
      {"key PgDn", keysOf({keys::extended(81)})},
      {"key Del", keysOf({keys::extended(83)})},
      {"key F1", keysOf({keys::extended(59)})},
      {"key F10", keysOf({keys::extended(68)})},
      {"key F12", keysOf({keys::extended(134)})},
      {"key Ctrl+Break", ScriptBreak{}},
      {"type a b", keysOf({"a", " ", "b"})},
      {"type  x # y ", keysOf({" ", "x", " ", "#", " ", "y", " "})},
      {"type #", keysOf({"#"})},
      {"wait 1", ScriptWait{1}},
      {"wait 250", ScriptWait{250}},
  };
  for (const auto& c : cases) EXPECT_EQ(onlyEvent(c.line), c.event) << c.line;
}

// A chord's code is the letter's place in the alphabet: A gives 1, S 19, Z 26. Ctrl+C is the
// exception and becomes a break, not code 3. The letter must be a single capital, and Shift is
// accepted only with the chords that have a meaning of their own.
TEST(ScriptReader, NamesTheCtrlChordsByTheirControlCodes) {
  EXPECT_EQ(onlyEvent("key Ctrl+A"), ScriptEvent{keysOf({keys::character(1)})});
  EXPECT_EQ(onlyEvent("key Ctrl+S"), ScriptEvent{keysOf({keys::character(19)})});
  EXPECT_EQ(onlyEvent("key Ctrl+Z"), ScriptEvent{keysOf({keys::character(26)})});
  EXPECT_EQ(onlyEvent("key Ctrl+Shift+Z"),
            ScriptEvent{keysOf({keys::character(25)})});  // redo, as Ctrl+Y
  EXPECT_EQ(onlyEvent("key Ctrl+Shift+S"),
            ScriptEvent{keysOf({std::string(keys::ctrlShiftS)})});  // a key of its own
  EXPECT_EQ(onlyEvent("key Ctrl+C"), ScriptEvent{ScriptBreak{}});
  for (const char* bad :
       {"key Ctrl+s", "key Ctrl+1", "key Ctrl+", "key Ctrl+AB", "key Ctrl+Shift+A"}) {
    EXPECT_THROW(parseScript(bad, "s"), ScriptError) << bad;
  }
}

TEST(ScriptReader, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  const Script script =
      parseScript("# start\n\n   \nmove 1 2\r\n  # indented\ndown # press\n", "s");
  ASSERT_EQ(script.lines.size(), 2u);
  EXPECT_EQ(script.lines[0].lineNumber, 4);
  EXPECT_EQ(script.lines[0].text, "move 1 2");
  EXPECT_EQ(script.lines[1].lineNumber, 6);
  EXPECT_EQ(script.lines[1].text, "down");
  EXPECT_TRUE(parseScript("", "s").lines.empty());
}

TEST(ScriptReader, ReportsTheFileLineAndProblem) {
  // Script text quoted in a message is made printable: control bytes appear as \x1b, and a word of
  // 100000 digits is cut to 40 with its length added. The text with a zero byte is built with its
  // length, 7, because a plain literal would end at that byte.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"jump 1", "s:1: unknown event 'jump' (move, down, up, key, type or wait)"},
      {"\n# x\nmove 1", "s:3: move needs X and Y"},
      {"move 1 2 3", "s:1: too much after move: '3'"},
      {"move 1.5 2", "s:1: X is not a whole number: '1.5'"},
      {"move 1 y", "s:1: Y is not a whole number: 'y'"},
      {"move 99999999999999999999 1", "s:1: X is out of range: '99999999999999999999'"},
      {"down both", "s:1: unknown button 'both' (left, right or middle)"},
      {"up left right", "s:1: too much after up: 'right'"},
      {"key", "s:1: key needs one key"},
      {"key #", "s:1: key needs one key"},
      {"key Foo", "s:1: unknown key 'Foo'"},
      {"key esc", "s:1: unknown key 'esc' (did you mean Esc?)"},
      {"key a b", "s:1: too much after key: 'b'"},
      {"type", "s:1: type needs text after one space"},
      {"type ", "s:1: type needs text after one space"},
      {"type 0123456789abcdef",
       "s:1: type text longer than the 15-key buffer; split it over several type lines"},
      {"type a\tb", "s:1: type text may hold only printable ASCII characters"},
      {"wait", "s:1: wait needs a number of readings"},
      {"wait 0", "s:1: wait needs 1 to 1000000000 readings, not '0'"},
      {"wait x", "s:1: the number of readings is not a whole number: 'x'"},
      {"\x1b]0;owned\x07\x1b[2J",
       "s:1: unknown event '\\x1b]0;owned\\x07\\x1b[2J' (move, down, up, key, type or wait)"},
      {std::string("key a\0b", 7), "s:1: unknown key 'a\\x00b'"},
      {"move 1 " + std::string(100'000, '9'),
       "s:1: Y is out of range: '" + std::string(40, '9') + "'... (100000 bytes)"},
  };
  for (const auto& c : cases) {
    try {
      parseScript(c.text, "s");
      // This records a failure without throwing, so the handler below sees only errors from the
      // parser.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ScriptError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.text;
    }
  }
}

TEST(ScriptReader, LoadsAFileAndNamesAnUnreadableOne) {
  const std::string path = ::testing::TempDir() + "fraktalas_script_test.txt";
  // The unnamed stream is closed at the end of the statement, so the text is on disk before
  // loadScript opens it.
  std::ofstream(path) << "move 1 2\nbad\n";
  try {
    loadScript(path);
    ADD_FAILURE() << "no error";
  } catch (const ScriptError& error) {
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the beginning of the message.
    EXPECT_EQ(std::string(error.what()).rfind(path + ":2: unknown event 'bad'", 0), 0u)
        << error.what();
  }
  std::ofstream(path) << "move 1 2\n";
  EXPECT_EQ(loadScript(path).lines.size(), 1u);
  EXPECT_THROW(loadScript(path + ".missing"), ScriptError);
  EXPECT_THROW(loadScript(::testing::TempDir()), ScriptError);
}

TEST(ScriptReader, RefusesWhatIsNoScriptFileWithoutReadingOrWaiting) {
  const std::string folder = ::testing::TempDir() + "fraktalas_script_sources/";
  // Leftovers of a run that was cut short must go first, or mkfifo would fail on the existing
  // name.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string fifo = folder + "fifo";
  // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string large = folder + "large.txt";
  std::ofstream(large) << "move 1 2\n";
  // Growing the file by its size alone takes it one byte over the limit without writing 64 MiB.
  std::filesystem::resize_file(large, maxScriptBytes + 1);
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {fifo, "it is not a regular file (a script is a file, or - for standard input)"},
      {"/dev/zero", "it is not a regular file (a script is a file, or - for standard input)"},
      {folder, "it is a folder"},
      {large, "it is larger than 64 MiB"},
      {folder + "missing", "No such file or directory"},
      {"/proc/self/mem", "Input/output error"},  // a regular file whose first read fails
  };
  for (const auto& c : cases) {
    try {
      loadScript(c.path);
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const ScriptError& error) {
      EXPECT_EQ(std::string(error.what()), c.path + ": cannot read the script: " + c.reason);
    }
  }
  std::filesystem::remove_all(folder);
}

TEST(ScriptReader, KeepsAScriptAsItsTextAndDecodesEachLineAgain) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "move " + std::to_string(i) + " 7 # n\n\nup\n";
  const Script script = parseScript(text, "s");
  ASSERT_EQ(script.lines.size(), 2000u);
  EXPECT_EQ(script.lines[1998].event, ScriptEvent(ScriptMove{639, 7}));
  EXPECT_EQ(script.lines[1998].lineNumber, 2998);
  EXPECT_EQ(script.lines[1998].text, "move 999 7");
  EXPECT_EQ(script.lines[1].event, ScriptEvent(ScriptUp{7}));
  const Script copy = script;
  EXPECT_EQ(copy.lines[0].text, "move 0 7");
}

TEST(ScriptPlayer, EachMouseReadingAppliesOneLine) {
  ScriptPlayer player(parseScript("move 5 6\ndown\ndown right\nup left\nup\n", "s"));
  // The bits add up and clear singly: nothing, left 1, left and right 3, right alone 2 after "up
  // left", and 0 after the bare up. The position stays as the first line set it.
  const int expectedButtons[] = {0, 1, 3, 2, 0};
  for (const int buttons : expectedButtons) {
    ASSERT_TRUE(player.onMouseReading());
    EXPECT_EQ(player.buttons(), buttons);
    EXPECT_EQ(player.x(), 5);
    EXPECT_EQ(player.y(), 6);
  }
  // Once the last line is applied, both kinds of reading return false.
  EXPECT_TRUE(player.finished());
  EXPECT_FALSE(player.onMouseReading());
  EXPECT_FALSE(player.onEmptyKeyReading());
}

TEST(ScriptPlayer, WaitLastsItsReadings) {
  ScriptPlayer player(parseScript("down\nwait 3\nup", "s"));
  // One reading for down, three for the wait and one for up make five; the button stays held
  // through the wait.
  for (const int buttons : {1, 1, 1, 1, 0}) {
    ASSERT_TRUE(player.onMouseReading());
    EXPECT_EQ(player.buttons(), buttons);
  }
  EXPECT_FALSE(player.onMouseReading());
}

TEST(ScriptPlayer, KeyReadingsApplyOnlyKeyLines) {
  ScriptPlayer player(
      parseScript("move 1 1\nkey a\ntype bc\nwait 2\nkey Ctrl+Break\nmove 2 2", "s"));
  // True means that the script still has lines, not that one was applied: the move stays pending
  // and x is still 0.
  EXPECT_TRUE(player.onEmptyKeyReading());
  EXPECT_EQ(player.x(), 0);
  EXPECT_EQ(player.pendingLineNumber(), 1);
  EXPECT_TRUE(player.onMouseReading());
  EXPECT_TRUE(player.onEmptyKeyReading());
  EXPECT_EQ(player.takeKeys(), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(player.onEmptyKeyReading());
  // A type line is spent in one reading, and all its keys arrive together.
  EXPECT_EQ(player.takeKeys(), (std::vector<std::string>{"b", "c"}));
  EXPECT_TRUE(player.onEmptyKeyReading());  // a wait is spent by mouse readings only
  EXPECT_EQ(player.pendingLineNumber(), 4);
  EXPECT_TRUE(player.onMouseReading());
  EXPECT_EQ(player.pendingLineNumber(), 4);
  EXPECT_TRUE(player.onMouseReading());
  EXPECT_EQ(player.pendingLineNumber(), 5);
  EXPECT_FALSE(player.takeBreak());
  EXPECT_TRUE(player.onEmptyKeyReading());
  EXPECT_TRUE(player.takeBreak());
  // Taking the break clears it, so it is reported once.
  EXPECT_FALSE(player.takeBreak());
  EXPECT_TRUE(player.onEmptyKeyReading());
  EXPECT_EQ(player.pendingLineText(), "move 2 2");
  EXPECT_TRUE(player.onMouseReading());
  EXPECT_EQ(player.x(), 2);
  // Line number 0 means that no line is pending.
  EXPECT_EQ(player.pendingLineNumber(), 0);
}

// Key lines do not hold up a program that reads only the mouse: each takes one mouse reading, and
// its key or break is then there to be taken.
TEST(ScriptPlayer, MouseReadingsApplyKeyLinesToo) {
  ScriptPlayer player(parseScript("key x\nkey Ctrl+Break", "s"));
  EXPECT_TRUE(player.onMouseReading());
  EXPECT_EQ(player.takeKeys(), (std::vector<std::string>{"x"}));
  EXPECT_TRUE(player.onMouseReading());
  EXPECT_TRUE(player.takeBreak());
}

}  // namespace
}  // namespace fraktalas
