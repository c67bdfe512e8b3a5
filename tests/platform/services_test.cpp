/*
 * Drives the services with a scripted back end whose lines are pointer moves, buttons, keys and
 * waits, which take effect as the services poll. If the next line cannot serve what the code waits
 * for, the run ends by a RunEnded with exit code 1, so a wait that would never finish becomes a
 * value to check. Printed text is read back from the pixels through the font. The last case uses a
 * back end that counts calls instead.
 */
#include "platform/services.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "backends/headless/headless_backend.hpp"
#include "platform/font.hpp"
#include "platform/run_ended.hpp"

namespace fraktalas {
namespace {

// The character shown in a text cell, '?' if the cell holds no glyph, or '\x7f' when unknown.
char cellText(const Screen& screen, int row, int column) {
  // Rows and columns count from 1, so row 3, column 5 starts at pixel (32, 32). Any colour but 0
  // counts as ink, and the leftmost pixel of a line goes to the high bit, as in the font's glyphs.
  font::Glyph cell{};
  for (int y = 0; y < font::glyphHeight; ++y)
    for (int x = 0; x < font::glyphWidth; ++x)
      if (screen.at((column - 1) * 8 + x, (row - 1) * 16 + y) != 0)
        cell[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
  for (unsigned code = font::firstPrintable; code < font::firstPrintable + font::printableCount;
       ++code)
    if (font::glyphFor(static_cast<unsigned char>(code)) == cell) return static_cast<char>(code);
  return '\x7f';
}

// A text row as shown, trailing spaces removed.
std::string rowText(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= Screen::textColumns; ++column)
    text += cellText(screen, row, column);
  // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
  // empty string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

struct Rig {
  explicit Rig(const std::string& script)
      : backend(parseScript(script, "s")), services(screen, backend) {}

  std::optional<RunEnded> run(const std::function<void()>& code) {
    try {
      code();
    } catch (const RunEnded& ended) {
      return ended;
    }
    return std::nullopt;
  }

  // The order matters: members are initialised as declared, and services is built from screen and
  // backend.
  Screen screen;
  HeadlessBackend backend;
  Services services;
};

TEST(Services, CursorCounterStaysAtMostZero) {
  Rig rig("");
  EXPECT_EQ(rig.services.cursorCounter(), -1);
  rig.services.mouseShow();
  rig.services.mouseShow();
  // The count went from -1 to 0 and the second show added nothing. The two hides below do add up,
  // to -2, so the one show after them reaches only -1 and the pointer stays hidden.
  EXPECT_EQ(rig.services.cursorCounter(), 0);
  EXPECT_TRUE(rig.services.pointerShown());
  rig.services.mouseHide();
  rig.services.mouseHide();
  rig.services.mouseShow();
  EXPECT_EQ(rig.services.cursorCounter(), -1);
  EXPECT_FALSE(rig.services.pointerShown());
  rig.services.mouseShow();
  rig.services.mouseReset();
  EXPECT_EQ(rig.services.cursorCounter(), -1);
}

TEST(Services, MouseStatusGivesThePointerAsReals) {
  Rig rig("move 12 34\ndown right\n");
  float b = -1, x = -1, y = -1;
  rig.services.mouseStatus(b, x, y);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 34);
  rig.services.mouseStatus(b, x, y);
  EXPECT_EQ(b, 2);
}

struct Click {
  float buttons = -1, x = -1, y = -1;
  std::string key = "unset";
};

// The wait ends at a key while no button is down, or at a release after a press, and gives the
// pointer's place at its end: 7, 8 in the second case, not 5, 6. A second button pressed meanwhile
// does not change the one reported, and a key pressed while a button is held stays for readKey.
TEST(Services, WaitForClick) {
  const struct {
    const char* name;
    std::string script;
    bool buttonHeldBefore;
    float buttons, x, y;
    std::string key, keyAfter;
  } cases[] = {
      {"key with no button", "move 10 20\nkey x\nmove 30 40\nwait 1", false, 0, 30, 40, "x", ""},
      {"click", "move 5 6\ndown\nmove 7 8\nup\nwait 1", false, 1, 7, 8, "", ""},
      {"held at the start", "down right\nmove 7 8\nup\nwait 1", true, 2, 7, 8, "", ""},
      {"key while held", "down\nwait 1\nkey q\nup\nwait 2", false, 1, 0, 0, "", "q"},
      {"second button", "down left\ndown right\nup left\nup right\nwait 1", false, 1, 0, 0, "", ""},
  };
  for (const auto& c : cases) {
    Rig rig(c.script);
    Click click;
    if (c.buttonHeldBefore) rig.services.mouseStatus(click.buttons, click.x, click.y);
    const auto ended =
        rig.run([&] { rig.services.waitForClick(click.buttons, click.x, click.y, click.key); });
    ASSERT_FALSE(ended) << c.name;
    EXPECT_EQ(click.buttons, c.buttons) << c.name;
    EXPECT_EQ(click.x, c.x) << c.name;
    EXPECT_EQ(click.y, c.y) << c.name;
    EXPECT_EQ(click.key, c.key) << c.name;
    EXPECT_EQ(rig.services.readKey(), c.keyAfter) << c.name;
    EXPECT_TRUE(rig.services.pointerShown()) << c.name;
  }
}

TEST(Services, TimerSecondsTicksInHundredths) {
  Rig rig("");
  rig.backend.setClock(0.5);  // the reading sees 0.501 s: 9 ticks, 0.4943 s
  EXPECT_FLOAT_EQ(rig.services.timerSeconds(), 0.49f);
  rig.backend.setClock(43200);
  std::vector<float> steps;
  float last = rig.services.timerSeconds();
  // Each reading moves the scripted clock on by about 0.001 s, so 300 readings cover some 0.3 s,
  // which holds at least five ticks of 0.055 s.
  for (int i = 0; i < 300; ++i) {
    const float now = rig.services.timerSeconds();
    if (now != last) steps.push_back(now - last);
    last = now;
  }
  ASSERT_GE(steps.size(), 5u);
  // Cut to hundredths, neighbouring ticks differ by 0.05 or 0.06, and floats near 43200 are 1/256
  // s, about 0.004, apart. A step may thus miss 0.055 by nearly 0.009, which the tolerance of 0.01
  // still takes.
  for (const float step : steps) EXPECT_NEAR(step, 0.055, 0.01);
}

TEST(Services, TimeOfDayToTheNearestSecond) {
  const struct {
    double clock;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},     {3661.4, "01:01:01"},  {3661.6, "01:01:02"},
      {45296, "12:34:56"}, {86399.2, "23:59:59"}, {86399.6, "00:00:00"},
  };
  for (const auto& c : cases) {
    Rig rig("");
    rig.backend.setClock(c.clock);
    EXPECT_EQ(rig.services.timeOfDay(), c.text) << c.clock;
  }
}

TEST(Services, RandomUnitRepeatsForASeedAndStaysBelowOne) {
  Rig rig("");
  std::vector<float> first, second;
  rig.services.seedRandom(43200.25f);
  for (int i = 0; i < 10000; ++i) first.push_back(rig.services.randomUnit());
  rig.services.seedRandom(43200.25f);
  for (int i = 0; i < 10000; ++i) second.push_back(rig.services.randomUnit());
  EXPECT_EQ(first, second);
  for (const float v : first) {
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
  EXPECT_EQ(std::set<float>(first.begin(), first.end()).size() > 9900, true);
  rig.services.seedRandom(43200.30f);
  EXPECT_NE(rig.services.randomUnit(), first[0]);
}

// Each line types 15 zeros, so 17 of them fill 255 characters exactly, and a digit typed after
// them is the first one dropped.
std::string zeros(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "type 000000000000000\n";
  return text;
}

// Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Rounding comes before the
// range check, which lets 32767.4 through as 32767. Backspace on an empty line, Esc, Left and Tab
// change nothing.
TEST(Services, InputIntegerReadsANumber) {
  const struct {
    std::string script;
    int value;
  } cases[] = {
      {"type 42\nkey Enter", 42},
      {"type 2.5\nkey Enter", 2},
      {"type 3.5\nkey Enter", 4},
      {"type -2.5\nkey Enter", -2},
      {"type   +7  \nkey Enter", 7},
      {"type 1e2\nkey Enter", 100},
      {"type .75\nkey Enter", 1},
      {"type 32767.4\nkey Enter", 32767},
      {"type -32768\nkey Enter", -32768},
      {"type 123\nkey Backspace\nkey Backspace\ntype 9\nkey Enter", 19},
      {"key Backspace\nkey Esc\nkey Left\nkey Tab\ntype 8\nkey Enter", 8},
      {zeros(17) + "type 5\nkey Enter", 0},  // the line keeps 255 characters
  };
  for (const auto& c : cases) {
    Rig rig(c.script);
    std::int16_t value = -1;
    ASSERT_FALSE(rig.run([&] { value = rig.services.inputInteger("N:"); })) << c.script;
    EXPECT_EQ(value, c.value) << c.script;
  }
}

TEST(Services, InputIntegerEchoesAtTheCursorWithAVisibleCursor) {
  Rig rig("type 12x\nkey Backspace\nmove 1 1");
  rig.screen.setTextCursor(3, 5);
  const auto ended = rig.run([&] { rig.services.inputInteger("   Iveskite:"); });
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->exitCode, 1);  // the input waits for a key that never comes
  // Four blank columns before the cursor's column 5 and the prompt's own three make seven spaces;
  // the underscore is the cursor, after the erased x.
  EXPECT_EQ(rowText(rig.screen, 3), "       Iveskite:12_");
}

TEST(Services, InputIntegerEndsTheLineAtEnter) {
  Rig rig("type 7\nkey Enter");
  rig.screen.setTextCursor(3, 5);
  EXPECT_EQ(rig.services.inputInteger("N:"), 7);
  EXPECT_EQ(rowText(rig.screen, 3), "    N:7");
  EXPECT_EQ(rig.screen.textRow(), 4);
  EXPECT_EQ(rig.screen.textColumn(), 1);
}

// The prompt of 72 characters leaves 8 columns on the bottom row. Backspace takes the eighth zero
// back from the edge, the 1 fills column 80 and the 2 goes to the next row. The screen scrolls
// once for the wrap and once for Enter, so the prompt ends on row 28.
TEST(Services, InputIntegerWrapsLongLines) {
  Rig rig("type 00000000\nkey Backspace\ntype 12\nkey Enter");
  rig.screen.setTextCursor(30, 1);
  EXPECT_EQ(rig.services.inputInteger(std::string(71, '-') + ":"), 12);
  EXPECT_EQ(rowText(rig.screen, 28), std::string(71, '-') + ":00000001");
  EXPECT_EQ(rowText(rig.screen, 29), "2");
  EXPECT_EQ(rig.screen.textRow(), 30);
}

// The second row stays blank for text that is no number and says Overflow for a number outside 16
// bits; -32768.6 rounds to -32769, just outside.
TEST(Services, InputIntegerAsksAgainForNoNumberAndForOverflow) {
  const struct {
    std::string typed;
    std::vector<std::string> rows;
  } cases[] = {
      {"abc", {"N:abc", "", "Redo from start", "N:5"}},
      {"", {"N:", "", "Redo from start", "N:5"}},
      {"1 2", {"N:1 2", "", "Redo from start", "N:5"}},
      {"40000", {"N:40000", "Overflow", "Redo from start", "N:5"}},
      {"-32768.6", {"N:-32768.6", "Overflow", "Redo from start", "N:5"}},
  };
  for (const auto& c : cases) {
    Rig rig((c.typed.empty() ? "" : "type " + c.typed + "\n") + "key Enter\ntype 5\nkey Enter");
    EXPECT_EQ(rig.services.inputInteger("N:"), 5) << c.typed;
    for (std::size_t row = 0; row < c.rows.size(); ++row)
      EXPECT_EQ(rowText(rig.screen, static_cast<int>(row) + 1), c.rows[row])
          << c.typed << " row " << row + 1;
  }
}

TEST(Services, BreakPrintsItsMessageWaitsForAKeyAndEndsTheRun) {
  Rig rig("move 1 1\nkey Ctrl+Break\nkey z\nmove 9 9");
  rig.screen.printText("abc", false);
  float b, x, y;
  rig.services.mouseStatus(b, x, y);
  const auto ended = rig.run([&] { rig.services.readKey(); });
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->exitCode, 0);
  EXPECT_EQ(ended->message, "");
  EXPECT_EQ(rowText(rig.screen, 1), "abc");
  EXPECT_EQ(rowText(rig.screen, 2), "*Break*");
  EXPECT_EQ(rowText(rig.screen, 3), "Hit any key to return to system");
  EXPECT_EQ(rig.backend.pointer().x, 1);  // "move 9 9" was never reached
}

TEST(Services, SecondBreakEndsTheWaitToo) {
  Rig rig("key Ctrl+Break\nkey Ctrl+Break\nmove 5 5");
  const auto ended = rig.run([&] { rig.services.readKey(); });
  ASSERT_TRUE(ended);
  // Had the second Break not counted as a key, the script would be stuck at the move and the code
  // would be 1.
  EXPECT_EQ(ended->exitCode, 0);
  EXPECT_EQ(rig.backend.pointer().x, 0);
}

// The wait after a Break does not skip over a pointer move to reach the key behind it: the script
// counts as stuck at its second line.
TEST(Services, BreakWaitsOnlyForAKey) {
  Rig rig("key Ctrl+Break\nmove 5 5\nkey z");
  float b, x, y;
  const auto ended = rig.run([&] { rig.services.mouseStatus(b, x, y); });
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->exitCode, 1);
  EXPECT_EQ(ended->message.rfind("s:2: script stuck at 'move 5 5'", 0), 0u) << ended->message;
  EXPECT_EQ(rowText(rig.screen, 1), "*Break*");
}

// Counts what the services ask of a back end.
class CountingBackend : public Backend {
 public:
  void pump(PollKind kind, bool) override { ++pumps[static_cast<int>(kind)]; }
  PointerState pointer() const override { return {}; }
  std::string takeKey() override { return {}; }
  bool takeBreakRequest() override { return false; }
  double secondsSinceMidnight() override { return 0; }
  void presentNow(bool) override { ++presents; }
  void sleepFor(double seconds) override { slept += seconds; }

  int pumps[4] = {};
  int presents = 0;
  double slept = 0;
};

// A pump needs two things: 1000 calls of keepAlive, which keeps tight loops cheap, and enough time
// since the last pump. keepAliveWhileWaiting drops the count but not the time. The test really
// sleeps because the interval cannot come from this back end, whose clock stays at 0.
TEST(Services, KeepAlivePumpsOnlyNowAndThen) {
  Screen screen;
  CountingBackend backend;
  Services services(screen, backend);
  for (int i = 0; i < 999; ++i) services.keepAlive();
  EXPECT_EQ(backend.pumps[static_cast<int>(PollKind::keepAlive)], 0);
  services.keepAlive();
  EXPECT_EQ(backend.pumps[static_cast<int>(PollKind::keepAlive)], 1);
  for (int i = 0; i < 1000; ++i) services.keepAlive();  // too soon after the last
  EXPECT_EQ(backend.pumps[static_cast<int>(PollKind::keepAlive)], 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (int i = 0; i < 1000; ++i) services.keepAlive();
  EXPECT_EQ(backend.pumps[static_cast<int>(PollKind::keepAlive)], 2);
  services.keepAliveWhileWaiting();  // too soon
  EXPECT_EQ(backend.pumps[static_cast<int>(PollKind::keepAlive)], 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  services.keepAliveWhileWaiting();  // a single call is enough
  EXPECT_EQ(backend.pumps[static_cast<int>(PollKind::keepAlive)], 3);

  services.paceDrawing(0.25);
  EXPECT_EQ(backend.presents, 1);
  EXPECT_DOUBLE_EQ(backend.slept, 0.25);
  EXPECT_EQ(backend.pumps[static_cast<int>(PollKind::mouse)] +
                backend.pumps[static_cast<int>(PollKind::key)] +
                backend.pumps[static_cast<int>(PollKind::clock)],
            0);
}

}  // namespace
}  // namespace fraktalas
