/*
 * Runs showRules against scripted answers and compares the resulting screen row by row. The page
 * prints its text with the current iteration count, asks whether to change it, and on t or T reads
 * a new number into the program state. A pending overflow puts a warning above the question, which
 * moves the question down one row.
 */
#include "ui/rules_pages.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/test_program.hpp"

namespace fraktalas {
namespace {

using testing::TestProgram;

// True when text row `row` of the screen shows exactly `text` from column 1 in `colour`.
bool rowShows(const Screen& screen, int row, const std::string& text, int colour) {
  // Draws the expected row on a blank screen and compares the full width, so leftovers after the
  // text count as a mismatch and an empty text demands a blank row. Text rows count from 1: row 24
  // covers y = 368 to 383.
  Screen expected;
  expected.setTextColour(colour);
  expected.printAt(row, 1, text);
  for (int y = 16 * (row - 1); y < 16 * row; ++y)
    for (int x = 0; x < Screen::width; ++x)
      if (screen.at(x, y) != expected.at(x, y)) return false;
  return true;
}

const std::string question = "   Ar norite ji pakeisti?(t/n)";
const std::string prompt = "   Iveskite nauja iteraciju skaiciu:";
const std::string warning = "   Jums deretu ji pakeisti, nes masyvo riba(5094) jau virsyta";

TEST(RulesPage, RowsInTheirColours) {
  TestProgram tp("key n\nwait 1\n");
  tp.state().iterationCount = 3;
  ASSERT_FALSE(tp.run([&] { showRules(*tp); }));
  struct Row {
    int row;
    int colour;
    std::string text;
  };
  const Row rows[] = {
      {1, 2, ""},
      {2, 2, "      Lange su laukeliu [Meniu] nusipieskite fraktalo elementa."},
      {5, 2, " [Vykdyk]. Jei pradinio konturo nepasirinksite, programa pati ji "},
      {10, 2, " piesiate linijas."},
      {12, 4, "      Atminkite, kad atmintis smarkiai ribota (Morvek), todel"},
      {14, 4, " programa \"nuluzti\". Konstruojant fraktalo pradini elementa,"},
      {15, 4, " sukuriamas 50 vektoriu masyvas, visam fraktalui - 5094 vektoriu masyvas."},
      {17, 4, " Programa bet kada galite nutraukti spusteleje <Ctrl+Break>."},
      {19, 6, "      Konstruojant fraktala, jo atkarpos (vektoriai) yra suskaidomi"},
      {22, 6, " skaicius. "},
      {23, 6, ""},
      {24, 11, "   Dabar iteracijus skaicius yra 3 "},
      {25, 11, question},
      {26, 11, ""},
  };
  for (const Row& r : rows)
    EXPECT_TRUE(rowShows(tp.screen, r.row, r.text, r.colour)) << "row " << r.row;
  EXPECT_EQ(tp.state().iterationCount, 3);
}

TEST(RulesPage, WarnsOnceAfterAnOverflow) {
  // Holds two answers, one for each call of showRules on the same program. The first call clears
  // the flag, so the second shows the question back in row 25.
  TestProgram tp("key n\nwait 1\nkey n\nwait 1\n");
  tp.state().iterationCount = 3;
  tp.state().overflowFlag = 1;
  ASSERT_FALSE(tp.run([&] { showRules(*tp); }));
  EXPECT_TRUE(rowShows(tp.screen, 25, warning, 11));
  EXPECT_TRUE(rowShows(tp.screen, 26, question, 11));
  EXPECT_EQ(tp.state().overflowFlag, 0);

  ASSERT_FALSE(tp.run([&] { showRules(*tp); }));
  EXPECT_TRUE(rowShows(tp.screen, 25, question, 11));
  EXPECT_TRUE(rowShows(tp.screen, 26, "", 11));
}

TEST(RulesPage, AnswersThatLeaveTheCountAlone) {
  // Keys other than t or T leave the count as it was, and so does a click with either button.
  for (const char* script :
       {"key n\nwait 1\n", "key Esc\nwait 1\n", "key Enter\nwait 1\n", "key F1\nwait 1\n",
        "move 300 300\ndown\nup\n", "move 300 300\ndown right\nup right\n"}) {
    SCOPED_TRACE(script);
    TestProgram tp(script);
    tp.state().iterationCount = 3;
    ASSERT_FALSE(tp.run([&] { showRules(*tp); }));
    EXPECT_EQ(tp.state().iterationCount, 3);
  }
}

TEST(RulesPage, TypedCountIsStored) {
  struct Case {
    const char* script;
    int count;
    int promptRow;
  };
  // The prompt appears in row 26, right under the question, with the typed number echoed after it.
  // A negative number is stored as typed.
  const Case cases[] = {
      {"key t\nwait 1\ntype 7\nkey Enter\n", 7, 26},
      {"key T\nwait 1\ntype 12\nkey Enter\n", 12, 26},
      {"key t\nwait 1\ntype -2\nkey Enter\n", -2, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    TestProgram tp(c.script);
    tp.state().iterationCount = 3;
    ASSERT_FALSE(tp.run([&] { showRules(*tp); }));
    EXPECT_EQ(tp.state().iterationCount, c.count);
    EXPECT_TRUE(rowShows(tp.screen, c.promptRow, prompt + std::to_string(c.count), 11));
  }
}

TEST(RulesPage, RefusedLineAsksAgain) {
  // The refused line stays in row 26, the message follows in row 28 and the fresh prompt in row
  // 29; only the second line, 5, reaches the count.
  TestProgram tp("key t\nwait 1\ntype abc\nkey Enter\ntype 5\nkey Enter\n");
  tp.state().iterationCount = 3;
  ASSERT_FALSE(tp.run([&] { showRules(*tp); }));
  EXPECT_EQ(tp.state().iterationCount, 5);
  EXPECT_TRUE(rowShows(tp.screen, 26, prompt + "abc", 11));
  EXPECT_TRUE(rowShows(tp.screen, 28, "Redo from start", 11));
  EXPECT_TRUE(rowShows(tp.screen, 29, prompt + "5", 11));
}

TEST(RulesPage, ReportsTwoDigitCount) {
  TestProgram tp("key n\nwait 1\n");
  // The count takes only as many columns as it has digits, so a second digit pushes the closing
  // space one column to the right.
  tp.state().iterationCount = 12;
  ASSERT_FALSE(tp.run([&] { showRules(*tp); }));
  EXPECT_TRUE(rowShows(tp.screen, 24, "   Dabar iteracijus skaicius yra 12 ", 11));
}

}  // namespace
}  // namespace fraktalas
