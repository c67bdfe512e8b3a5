// Long random scripts played into the whole program: every run must end cleanly, by the end of
// its script, a confirmed quit or Ctrl+Break, with exit code 0 and no fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <iostream>
#include <random>
#include <string>

#include "app/startup.hpp"
#include "core/program.hpp"
#include "platform/run_ended.hpp"
#include "platform/screen.hpp"
#include "platform/services.hpp"
#include "support/wrapped_headless_backend.hpp"

namespace fraktalas {
namespace {

// The number input and the break's "hit any key" read only the keyboard, so a script whose next
// line is for the mouse would starve them until the run counts as stuck. After a while of key
// readings alone this back end types "2" and Enter, as a person would.
class KeyFeedingBackend : public testing::WrappedHeadlessBackend {
 public:
  static constexpr int keyOnlyReadings = 500;

  using WrappedHeadlessBackend::WrappedHeadlessBackend;

  void pump(PollKind kind, bool pointerShown) override {
    if (kind == PollKind::mouse) keyReadings_ = 0;
    if (kind == PollKind::key && ++keyReadings_ >= keyOnlyReadings) {
      inner_.pushKey("2");
      inner_.pushKey("\r");
      keyReadings_ = 0;
    }
    try {
      inner_.pump(kind, pointerShown);
    } catch (const RunEnded& ended) {
      scriptUsedUp_ = ended.exitCode == 0;
      throw;
    }
  }

  bool scriptUsedUp() const { return scriptUsedUp_; }

 private:
  int keyReadings_ = 0;
  bool scriptUsedUp_ = false;
};

// Random numbers from mt19937 alone, whose sequence the standard fixes, so that a seed names
// the same script everywhere.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  int between(int low, int high) { return low + below(high - low + 1); }
  template <std::size_t N>
  const char* pick(const char* const (&choices)[N]) {
    return choices[below(static_cast<int>(N))];
  }

 private:
  std::mt19937 engine_;
};

// Where the pointer goes: anywhere, the element field, the "Meniu" button, the drop-down items,
// the quit dialog's "Taip" (each with its borders).
std::string randomMove(Dice& dice) {
  int x = 0, y = 0;
  switch (dice.below(10)) {
    case 0:
    case 1:
    case 2:
    case 3:
      x = dice.between(0, 639), y = dice.between(0, 479);
      break;
    case 4:
    case 5:
      x = dice.between(0, 460), y = dice.between(0, 460);
      break;
    case 6:
      x = dice.between(498, 582), y = dice.between(44, 66);
      break;
    case 7:
    case 8:
      x = dice.between(498, 582), y = dice.between(76, 258);
      break;
    default:
      x = dice.between(228, 272), y = dice.between(218, 240);
      break;
  }
  return "move " + std::to_string(x) + " " + std::to_string(y);
}

std::string randomLine(Dice& dice) {
  static const char* const buttons[] = {"", " left", " left", " right", " middle"};
  static const char* const keys[] = {
      "Esc", "t",    "T",     "m",   "M",    "n",   "N",     "i",     "d",         "v",    "a",
      "y",   "b",    "I",     "D",   "V",    "A",   "Y",     "B",     "0",         "1",    "2",
      "3",   "4",    "5",     "7",   "9",    "-",   "Enter", "Enter", "Backspace", "Left", "Right",
      "Up",  "Down", "Space", "Tab", "Home", "Del", "F1",    "F12",   "x"};
  static const char typed[] = "0123456789 -+.eEtTnmx#";
  const int roll = dice.below(20000);
  if (roll < 6000) return randomMove(dice);
  if (roll < 8400) return std::string("down") + dice.pick(buttons);
  if (roll < 10800) return std::string("up") + dice.pick(buttons);
  if (roll < 10801) return "key Ctrl+Break";
  if (roll < 17600) return std::string("key ") + dice.pick(keys);
  if (roll < 18600) {
    std::string text;
    for (int n = dice.between(1, 15); n > 0; --n) text += typed[dice.below(sizeof typed - 1)];
    return "type " + text;
  }
  return "wait " + std::to_string(dice.between(1, 40));
}

// What a person does in a few lines: a drag, a menu command by its keys or by two clicks, a
// number and Enter. They take the program deeper than lines one by one would.
std::string randomPhrase(Dice& dice) {
  static const char* const hotLetters[] = {"i", "d", "v", "a", "y", "b",
                                           "I", "D", "V", "A", "Y", "B"};
  static const char* const numbers[] = {"0",      "1",     "2",   "3",   "4",   "5",
                                        "7",      "12",    "-3",  "40",  "500", "32767",
                                        "-32768", "99999", "2.5", "1e3", "abc", " "};
  switch (dice.below(8)) {
    case 0:
    case 1:
    case 2: {
      std::string drag = randomMove(dice) + "\ndown\n";
      for (int n = dice.between(1, 3); n > 0; --n) drag += randomMove(dice) + "\n";
      return drag + "up";
    }
    case 3:
      return std::string("key m\nkey ") + dice.pick(hotLetters);
    case 4: {
      const int item = dice.below(7);  // 0 is the "Meniu" button itself
      const int y = item == 0 ? 55 : 87 + 32 * (item - 1);
      return "move 540 55\ndown\nup\nmove 540 " + std::to_string(y) + "\ndown\nup";
    }
    case 5:
      return std::string(dice.below(2) ? "key t\n" : "") + "type " + dice.pick(numbers) +
             "\nkey Enter";
    default:
      return randomLine(dice);
  }
}

std::string randomScript(std::uint32_t seed, int lines) {
  Dice dice(seed);
  std::string script;
  for (int n = 0; n < lines; ++n) {
    const std::string next = dice.below(2) ? randomPhrase(dice) : randomLine(dice);
    script += next + "\n";
    n += static_cast<int>(std::count(next.begin(), next.end(), '\n'));
  }
  return script;
}

struct RunOutcome {
  bool endedCleanly = false;
  bool scriptUsedUp = false;
  std::string problem;
};

RunOutcome playRandomScript(std::uint32_t seed, int lines) {
  // Every tenth run starts just before midnight, so that the clock goes round during it.
  const double clock = seed % 10 == 0 ? 24 * 3600.0 - 5 : 12 * 3600.0 + seed;
  auto screen = std::make_unique<Screen>();
  KeyFeedingBackend backend(
      parseScript(randomScript(seed, lines), "random-" + std::to_string(seed)), clock);
  Services services(*screen, backend);
  auto program = std::make_unique<Program>(*screen, services);
  RunOutcome outcome;
  try {
    DesignSession session;
    runProgram(*program, session);
  } catch (const RunEnded& ended) {
    outcome.endedCleanly = ended.exitCode == 0;
    outcome.scriptUsedUp = backend.scriptUsedUp();
    outcome.problem = "exit code " + std::to_string(ended.exitCode) + " " + ended.message;
  } catch (const std::exception& error) {
    outcome.problem = error.what();
  }
  return outcome;
}

constexpr int scriptLines = 2000;
constexpr std::uint32_t seedsPerBlock = 25;

// 200 seeds in blocks, so that the blocks can run side by side.
class RandomInput : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomInput, LongScriptsAllEndCleanly) {
  const std::uint32_t first = GetParam() * seedsPerBlock + 1;
  const auto started = std::chrono::steady_clock::now();
  int usedUp = 0;
  for (std::uint32_t seed = first; seed < first + seedsPerBlock; ++seed) {
    const RunOutcome outcome = playRandomScript(seed, scriptLines);
    EXPECT_TRUE(outcome.endedCleanly) << "seed " << seed << ": " << outcome.problem;
    usedUp += outcome.scriptUsedUp;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::cout << "seeds " << first << ".." << first + seedsPerBlock - 1 << ": " << took.count()
            << " s; " << usedUp << " used their script up, the others quit or broke off\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, ::testing::Range<std::uint32_t>(0, 8));

}  // namespace
}  // namespace fraktalas
