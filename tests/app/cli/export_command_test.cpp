/*
 * Runs the export command inside the test process and checks its exit code, what it writes to
 * stderr and which files it leaves. The tests that run it start from a temporary folder holding a
 * Koch snowflake in snow.json; runExport fills in the folder's path, calls runExportCommand and
 * returns an Outcome. The tables of refusals count the folder's files afterwards, so a refused
 * request that leaves something behind is noticed. Picture settings are kept only where a test
 * names a settings file. The last two tests stop earlier: they call just the argument parser and
 * the choice of command.
 */
#include "app/cli/export_command.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/design_file.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "platform/exit_codes.hpp"
#include "support/sample_figures.hpp"
#include "support/scenario_files.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

const InProcessDrawing drawing;

using testing::TempFolder;

// The message is all that the command wrote to stderr, including line ends and lines after the
// first, so the tests search it or cut out its first line.
struct Outcome {
  int exitCode;
  std::string message;
};

// Runs the command with "{dir}" in an argument standing for the test's folder, keeping the settings
// in settingsFile (by default nowhere).
Outcome runExport(const TempFolder& folder, const std::vector<std::string>& arguments,
                  const std::optional<std::string>& settingsFile = {}) {
  // Owns the expanded strings. The views handed to the command point into them, so the list has to
  // be complete before the views are made.
  std::vector<std::string> expanded;
  for (std::string argument : arguments) {
    // Replaces only the first "{dir}" of an argument, also in the middle as in
    // "--export={dir}a.png". The 5 is its length, and the folder's path brings its own separator,
    // which is why the tests write none.
    if (const auto at = argument.find("{dir}"); at != std::string::npos)
      argument.replace(at, 5, folder.file(""));
    expanded.push_back(argument);
  }
  const std::vector<std::string_view> views(expanded.begin(), expanded.end());
  ::testing::internal::CaptureStderr();
  // Capturing starts just before this call and ends right after it, so output from the test's own
  // setup does not reach the message.
  const int code = runExportCommand(views, drawing, settingsFile);
  return {code, ::testing::internal::GetCapturedStderr()};
}

// Each pass replaces a vector by four, so the triangle gives 3 x 4^n vectors: 768 for the 4 passes
// stored here. Tests that ask for another count can tell it from the stored one.
void writeSnowflake(const TempFolder& folder) {
  Design design;
  design.element = testing::kochElement;
  design.contour = testing::triangleContour;
  design.iterationCount = 4;
  writeDesignFile(folder.file("snow.json"), design);
}

TEST(ExportCommand, WritesEachFormatAndSaysNothing) {
  for (const char* name : {"snow.svg", "snow.pdf", "snow.png", "snow.gif"}) {
    // A new folder for each format, so the file measured below can only come from this run.
    TempFolder folder;
    writeSnowflake(folder);
    const Outcome outcome =
        runExport(folder, {"--export", "{dir}" + std::string(name), "{dir}snow.json"});
    EXPECT_EQ(outcome.exitCode, exitSuccess) << name;
    EXPECT_EQ(outcome.message, "") << name;
    // A floor rather than an exact size: it catches an empty or barely begun file and leaves the
    // encoders free to change.
    EXPECT_GT(std::filesystem::file_size(folder.file(name)), 1000u) << name;
  }
}

TEST(ExportCommand, OptionsInEitherSpellingAndOrder) {
  TempFolder folder;
  writeSnowflake(folder);
  // The design may come before the options, and a value may follow "=" or stand as the next
  // argument. Both runs mix the two spellings.
  EXPECT_EQ(runExport(folder, {"{dir}snow.json", "--size=300x100", "--fit", "--background",
                               "transparent", "--export={dir}a.png"})
                .exitCode,
            exitSuccess);
  EXPECT_EQ(runExport(folder, {"--frames", "3", "--seed=99", "--background=white", "--export",
                               "{dir}a.gif", "{dir}snow.json"})
                .exitCode,
            exitSuccess);
  // snow.json, a.png and a.gif: neither run left a settings file or anything else in the folder.
  EXPECT_EQ(folder.fileCount(), 3);
}

// A picture keeps its settings for Ctrl+E (figure_exports_test.cpp), those that an SVG and a PNG
// both take; the vectors and a refused export keep none, and a damaged file gives the defaults.
TEST(ExportCommand, APictureKeepsItsSettingsForCtrlE) {
  TempFolder folder;
  writeSnowflake(folder);
  // The folders config/fraktalas do not exist yet and the test does not make them, so this also
  // shows that the command creates the path it needs.
  const std::string settingsFile = folder.file("config/fraktalas/export.json");
  // A PDF is used because it takes --paper as well, which lets the test see that setting being
  // dropped while the other three are kept.
  EXPECT_EQ(runExport(folder,
                      {"--export", "{dir}a.pdf", "--paper", "A4", "--background", "white",
                       "--palette", "gradient", "--line-width", "1.5", "{dir}snow.json"},
                      settingsFile)
                .exitCode,
            exitSuccess);
  const ExportSettings kept = readKeptExportSettings(settingsFile);
  EXPECT_EQ(kept.background, ExportBackground::white);
  EXPECT_EQ(kept.palette, ExportPalette::gradient);
  EXPECT_EQ(kept.lineWidth, 1.5);
  EXPECT_EQ(kept.paper, nullptr);  // the PNG of Ctrl+E takes no paper
  // An export that succeeds but holds only vectors, then a picture refused for its palette. Either
  // would change the kept gradient if the settings were written for every export or before the
  // request is checked.
  for (const std::vector<std::string>& other :
       {std::vector<std::string>{"--export", "{dir}a.csv", "{dir}snow.json"},
        {"--export", "{dir}b.svg", "--palette", "nope", "{dir}snow.json"}}) {
    runExport(folder, other, settingsFile);
    EXPECT_EQ(readKeptExportSettings(settingsFile).palette, ExportPalette::gradient);
  }

  // The format mark is right but the palette is a number, so reading has to give up on the value
  // and fall back to the default instead of failing.
  testing::writeText(settingsFile, "{\"format\": \"fraktalas-export-settings\", \"palette\": 7}");
  EXPECT_EQ(readKeptExportSettings(settingsFile).palette, ExportPalette::screen);
  // A settings file that does not exist gives the defaults as well.
  EXPECT_EQ(readKeptExportSettings(folder.file("none.json")).background, ExportBackground::black);
}

// The vectors carry the design as it was grown: with the count of --passes.
TEST(ExportCommand, PassesReplaceTheDesignsCount) {
  TempFolder folder;
  writeSnowflake(folder);
  ASSERT_EQ(
      runExport(folder, {"--export", "{dir}two.vectors.json", "--passes", "2", "{dir}snow.json"})
          .exitCode,
      exitSuccess);
  // Zero is a valid count: nothing is grown and the contour's three sides are exported as they
  // are.
  ASSERT_EQ(
      runExport(folder, {"--passes=0", "--export", "{dir}none.csv", "{dir}snow.json"}).exitCode,
      exitSuccess);
  const std::string two = testing::readTextFile(folder.file("two.vectors.json"));
  EXPECT_NE(two.find("\"iterationCount\": 2"), std::string::npos);
  EXPECT_NE(two.find("\"vectorCount\": 48"), std::string::npos);  // 3 x 4 x 4
  const std::string none = testing::readTextFile(folder.file("none.csv"));
  EXPECT_EQ(std::count(none.begin(), none.end(), '\n'), 1 + 3);  // the header and the triangle
  // --passes holds for the export alone; the design file still has its 4.
  EXPECT_EQ(readDesignFile(folder.file("snow.json")).iterationCount, 4);
}

TEST(ExportCommand, BadRequestsAreRefusedWithTheirReason) {
  // An option standing where a value belongs counts as a missing value (--export --fit), but "-5"
  // and "-1" are taken as values and refused by their range. Limits are tried just outside: 32768
  // passes, a line width of 1000.5, and a margin of 105 mm, since two of those use up the whole
  // 210 mm width of A4.
  const struct {
    std::vector<std::string> arguments;
    // exitUsage for a request that is wrong in itself or whose design cannot be read; exitFailure
    // for one that is in order but whose output cannot be written, as in the last two rows.
    int exitCode;
    // Only a part of the message, enough to show that the refusal has the intended reason and not
    // an earlier one. For "x.svg" as both design and output, it shows that the clash is reported
    // before the absent file is read.
    std::string message;
  } cases[] = {
      {{"--export", "{dir}a.svg"}, exitUsage, "--export needs a design file"},
      {{"{dir}snow.json", "--export"}, exitUsage, "--export needs a value"},
      {{"--export", "", "{dir}snow.json"},
       exitUsage,
       "--export needs the file to write, not an empty name"},
      {{"--export", "--fit", "{dir}snow.json"}, exitUsage, "--export needs a value"},
      {{"--export", "{dir}a.svg", "--export", "{dir}b.svg", "{dir}snow.json"},
       exitUsage,
       "given twice"},
      {{"--export", "{dir}a.bmp", "{dir}snow.json"},
       exitUsage,
       "name it " + exportExtensionsText()},
      {{"--export", "{dir}a.png", "--size", "0", "{dir}snow.json"}, exitUsage, "W or WxH"},
      {{"--export", "{dir}a.png", "--size", "640x", "{dir}snow.json"}, exitUsage, "not '640x'"},
      {{"--export", "{dir}a.png", "--size", "64x48x2", "{dir}snow.json"}, exitUsage, "W or WxH"},
      {{"--export", "{dir}a.png", "--size", "-5", "{dir}snow.json"}, exitUsage, "W or WxH"},
      {{"--export", "{dir}a.png", "--size", "20000", "{dir}snow.json"},
       exitUsage,
       "1 to 10000 on each side"},
      {{"--export", "{dir}a.png", "--fit=yes", "{dir}snow.json"},
       exitUsage,
       "--fit takes no value"},
      {{"--export", "{dir}a.png", "--background", "red", "{dir}snow.json"},
       exitUsage,
       "black, white or transparent"},
      {{"--export", "{dir}a.pdf", "--background", "transparent", "{dir}snow.json"},
       exitUsage,
       "transparent"},
      {{"--export", "{dir}a.gif", "--frames", "0", "{dir}snow.json"}, exitUsage, "from 1 to 10000"},
      {{"--export", "{dir}a.gif", "--seed", "-1", "{dir}snow.json"},
       exitUsage,
       "from 0 to 4294967295"},
      {{"--export", "{dir}a.gif", "--size", "5000", "{dir}snow.json"},
       exitUsage,
       "1 to 4096 on each side"},
      {{"--export", "{dir}a.svg", "--passes", "32768", "{dir}snow.json"},
       exitUsage,
       "from 0 to 32767, not '32768'"},
      {{"--export", "{dir}a.svg", "--passes=1", "--passes=2", "{dir}snow.json"},
       exitUsage,
       "--passes is given twice"},
      {{"--export", "{dir}a.svg", "--frames", "3", "{dir}snow.json"},
       exitUsage,
       "takes no --frames or --seed"},
      {{"--export", "{dir}a.pdf", "--seed=2", "{dir}snow.json"},
       exitUsage,
       "a .pdf file is one picture"},
      {{"--export", "{dir}a.png", "--frames", "1", "--seed", "0", "{dir}snow.json"},
       exitUsage,
       "takes no --frames"},
      {{"--export", "{dir}a.svg", "--palette", "rainbow", "{dir}snow.json"},
       exitUsage,
       "is screen, screen-exact, ink, gradient or passes, not 'rainbow'"},
      {{"--export", "{dir}a.svg", "--palette", "ink", "--colour", "blurple", "{dir}snow.json"},
       exitUsage,
       "CSS colour name (black, navy, ...) or #rrggbb, not 'blurple'"},
      {{"--export", "{dir}a.svg", "--palette", "ink", "--colour", "#12345", "{dir}snow.json"},
       exitUsage,
       "not '#12345'"},
      {{"--export", "{dir}a.svg", "--colour", "red", "{dir}snow.json"},
       exitUsage,
       "--palette ink or --plotter"},
      {{"--export", "{dir}a.svg", "--line-width", "0", "{dir}snow.json"},
       exitUsage,
       "more than 0 and at most 1000, not 0"},
      {{"--export", "{dir}a.png", "--line-width", "1000.5", "{dir}snow.json"},
       exitUsage,
       "at most 1000, not 1000.5"},
      {{"--export", "{dir}a.png", "--line-width", "thin", "{dir}snow.json"},
       exitUsage,
       "a number such as 1.5, not 'thin'"},
      {{"--export", "{dir}a.gif", "--palette", "gradient", "{dir}snow.json"},
       exitUsage,
       "cycles the screen's colours: it takes --palette screen or screen-exact"},
      {{"--export", "{dir}a.pdf", "--paper", "B5", "{dir}snow.json"},
       exitUsage,
       "is A4, A3, A2, A1, A0, Letter, Legal or Tabloid, not 'B5'"},
      {{"--export", "{dir}a.png", "--paper", "A4", "{dir}snow.json"},
       exitUsage,
       "--paper is for .svg or .pdf, not a .png file"},
      {{"--export", "{dir}a.pdf", "--paper", "A4", "--size", "800", "{dir}snow.json"},
       exitUsage,
       "takes no --size"},
      {{"--export", "{dir}a.pdf", "--landscape", "{dir}snow.json"}, exitUsage, "go with --paper"},
      {{"--export", "{dir}a.pdf", "--paper", "A4", "--margin", "105", "{dir}snow.json"},
       exitUsage,
       "the margin of A4 goes from 0 to 104 mm, not 105"},
      {{"--export", "{dir}a.png", "--plotter", "{dir}snow.json"},
       exitUsage,
       "--plotter is for .svg, not a .png file"},
      {{"--export", "{dir}a.svg", "--plotter", "--palette", "gradient", "{dir}snow.json"},
       exitUsage,
       "one pen"},
      {{"--export", "{dir}a.svg", "--plotter", "--growth", "{dir}snow.json"},
       exitUsage,
       "not its growth"},
      {{"--export", "{dir}a.csv", "--palette", "ink", "{dir}snow.json"},
       exitUsage,
       "holds the vectors alone"},
      {{"--export", "{dir}snow.json", "{dir}snow.json"}, exitUsage, "is the design file"},
      {{"--export", "{dir}x.svg", "{dir}x.svg"}, exitUsage, "x.svg' is the design file"},
      {{"--export", "{dir}a.svg", "--headless", "{dir}snow.json"},
       exitUsage,
       "'--headless' does not go with"},
      {{"--export", "{dir}a.svg", "{dir}snow.json", "{dir}snow.json"}, exitUsage, "one design"},
      {{"--export", "{dir}a.svg", "{dir}none.json"}, exitUsage, "none.json: cannot read"},
      {{"--export", "{dir}a.svg", "{dir}bad.json"}, exitUsage, "bad.json: line 1"},
      {{"--export", "{dir}no/a.svg", "{dir}snow.json"}, exitFailure, "cannot write"},
      {{"--export", "{dir}folder.png", "{dir}snow.json"}, exitFailure, "it is a folder"},
  };
  for (const auto& t : cases) {
    // Everything is made afresh for each case, so a file left by one cannot upset the count of the
    // next.
    TempFolder folder;
    writeSnowflake(folder);
    // JSON that breaks off after the colon, for the case that expects a parse error with its line.
    testing::writeText(folder.file("bad.json"), "{\"format\": ");
    // A folder with the name of a picture, so that the output path exists but cannot be written as
    // a file.
    std::filesystem::create_directory(folder.file("folder.png"));
    const Outcome outcome = runExport(folder, t.arguments);
    // Many cases end with the same design, so the expected text is added to tell them apart in a
    // failure.
    const std::string label = t.arguments.back() + " / " + t.message;
    EXPECT_EQ(outcome.exitCode, t.exitCode) << label;
    EXPECT_TRUE(outcome.message.starts_with("fraktalas: ")) << outcome.message;
    EXPECT_NE(outcome.message.find(t.message), std::string::npos)
        << label << ": " << outcome.message;
    EXPECT_EQ(folder.fileCount(), 3) << label;  // the designs and the folder, nothing written
  }
}

TEST(ExportCommand, BadViewsAreRefusedWithTheirReason) {
  // A view is refused for its own numbers or for an option that does not go with it. "nan" must
  // not pass as a number, and equal edges, as in 10,0,10,80, count as corners in the wrong order
  // because the rectangle has no width.
  const struct {
    const char* out;
    const char* view;
    const char* message;
    // Empty unless a row gives it, so the rows that test only the numbers stop after the message.
    std::vector<std::string> options = {};
  } cases[] = {
      {"a.png", "0,0,100", "four numbers"},
      {"a.png", "0,0,100,80,5", "four numbers"},
      {"a.png", "0,,100,80", "four numbers"},
      {"a.png", "0,0,100,x", "four numbers"},
      {"a.png", "0,0,40000,80", "from -32767 to 32767"},
      {"a.png", "0,0,nan,80", "four numbers"},
      {"a.png", "10,0,10,80", "top-left corner before the bottom-right"},
      {"a.png", "100,80,0,0", "top-left corner before the bottom-right"},
      {"a.gif", "0,0,100,80", "--growth shows the whole figure: it takes no --view", {"--growth"}},
      {"a.gif", "0,0,100,80", "--view chooses what is shown: it takes no --fit", {"--fit"}},
      {"a.gif", "0,0,100,80", "it takes no --paper or --plotter", {"--paper", "a4"}},
      {"a.gif", "0,0,100,80", "cannot have a transparent", {"--background", "transparent"}},
      {"a.gif", "0,0,100,80", "it takes --palette screen", {"--palette", "ink"}},
      {"a.gif", "0,0,100,80", "goes from 1 to 4096 on each side", {"--size", "5000"}},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    writeSnowflake(folder);
    std::vector<std::string> arguments = {"--export", "{dir}" + std::string(c.out), "--view",
                                          c.view};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back("{dir}snow.json");
    const Outcome outcome = runExport(folder, arguments);
    EXPECT_EQ(outcome.exitCode, exitUsage) << c.message;
    EXPECT_NE(outcome.message.find(c.message), std::string::npos)
        << c.message << ": " << outcome.message;
    // Only snow.json remains.
    EXPECT_EQ(folder.fileCount(), 1) << c.message;
  }
  // The same clash of --view and --growth for an SVG, so that the refusal is not tied to the GIF
  // of the table. Only the exit code is checked here.
  TempFolder folder;
  writeSnowflake(folder);
  EXPECT_EQ(runExport(folder, {"--export", "{dir}a.svg", "--view", "0,0,640,480", "--growth",
                               "{dir}snow.json"})
                .exitCode,
            exitUsage);
}

// A view's GIF is 640 wide unless asked, its height from the rectangle's aspect, at most 4096.
TEST(ExportCommand, AViewsGifTakesItsSizeFromTheRectangle) {
  // The second rectangle is 20 by 30, so a width of 1000 gives 1000 x 30 / 20 = 1500. The third is
  // 10 by 1000: 640 wide would be 64000 high, which is cut to 4096 while the width stays, so the
  // aspect is given up there.
  const struct {
    const char* view;
    std::vector<std::string> size;
    int width, height;
  } cases[] = {
      {"0,0,640,240", {}, 640, 240},
      {"100,100,120,130", {"--size", "1000"}, 1000, 1500},
      {"0,0,10,1000", {}, 640, 4096},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    writeSnowflake(folder);
    // Two frames are enough, since the size is read from the start of the file.
    std::vector<std::string> arguments = {"--export", "{dir}v.gif", "--view",
                                          c.view,     "--frames",   "2"};
    arguments.insert(arguments.end(), c.size.begin(), c.size.end());
    arguments.push_back("{dir}snow.json");
    const Outcome outcome = runExport(folder, arguments);
    ASSERT_EQ(outcome.exitCode, exitSuccess) << c.view << ": " << outcome.message;
    // The logical screen's width and height, little-endian after "GIF89a".
    const std::string gif = testing::readTextFile(folder.file("v.gif"));
    // The reads below reach byte 9, so a shorter file must stop the test here.
    ASSERT_GT(gif.size(), 10u);
    // Plain char may be signed, so each byte is cast before the sum. A width of 1000 is stored as
    // 0xE8, 0x03: 232 + 256 x 3; without the cast the first byte could count as -24.
    const auto word = [&](std::size_t at) {
      return static_cast<unsigned char>(gif[at]) + 256 * static_cast<unsigned char>(gif[at + 1]);
    };
    EXPECT_EQ(gif.substr(0, 6), "GIF89a") << c.view;
    EXPECT_EQ(word(6), c.width) << c.view;
    EXPECT_EQ(word(8), c.height) << c.view;
  }
}

// A view of the whole picture grows the snowflake until its vectors are a pixel of the output
// long: 3 x 4^6 vectors for 1200 pixels (its sides of 360 screen pixels are 675 output pixels,
// 3^6 > 675 > 3^5), far past the 5094 of "Vykdyk".
TEST(ExportCommand, AViewGrowsAsDeepAsItsPixels) {
  TempFolder folder;
  writeSnowflake(folder);
  // The design asks for 4 passes, but with --view and no --passes the depth follows the output:
  // 1200 / 640 = 1.875 pixels for each unit of the view, which leads to 6 passes.
  const Outcome outcome = runExport(folder, {"--export", "{dir}deep.vectors.json", "--view",
                                             "0,0,640,480", "--size", "1200", "{dir}snow.json"});
  ASSERT_EQ(outcome.exitCode, exitSuccess) << outcome.message;
  const std::string deep = testing::readTextFile(folder.file("deep.vectors.json"));
  EXPECT_NE(deep.find("\"vectorCount\": 12288"), std::string::npos);
  // The height follows from the view's aspect, 1200 x 480 / 640 = 900, and the file says that the
  // growth was not cut short.
  EXPECT_NE(deep.find("\"size\": [1200, 900], \"complete\": true"), std::string::npos);
  // A count given with --passes overrides the depth from the pixels: 2 passes, so 3 x 4 x 4 = 48
  // lines after the header.
  ASSERT_EQ(runExport(folder, {"--export", "{dir}two.csv", "--view", "0,0,640,480", "--passes", "2",
                               "{dir}snow.json"})
                .exitCode,
            exitSuccess);
  const std::string two = testing::readTextFile(folder.file("two.csv"));
  EXPECT_EQ(std::count(two.begin(), two.end(), '\n'), 1 + 48);
}

// Bad input in a message is escaped (every byte that is not printable ASCII as \xNN, a backslash
// doubled) and cut after 40 bytes with its size, wherever the export's arguments repeat it.
TEST(ExportCommand, MessagesRepeatTheInputEscapedAndCut) {
  // Forty bytes are exactly the limit and are repeated whole; five more are cut off and the full
  // size, 45, is named. The pair pins down the limit from both sides.
  const std::string forty(40, '9'), long9 = forty + "99999";
  const struct {
    std::vector<std::string> arguments;
    std::string message;  // the first line, after "fraktalas: "
  } cases[] = {
      {{"--export", "{dir}a.svg", "--size", "1\x1b[2J", "{dir}snow.json"},
       "--size wants W or WxH in whole positive numbers, not '1\\x1b[2J'"},
      {{"--export", "{dir}a.svg", "--size=640x\n480", "{dir}snow.json"},
       "--size wants W or WxH in whole positive numbers, not '640x\\x0a480'"},
      {{"--export", "{dir}a.svg", "--background", "wh\rite", "{dir}snow.json"},
       "--background is black, white or transparent, not 'wh\\x0dite'"},
      {{"--export", "{dir}a.gif", "--frames", forty, "{dir}snow.json"},
       "--frames wants a whole number from 1 to 10000, not '" + forty + "'"},
      {{"--export", "{dir}a.gif", "--frames", long9, "{dir}snow.json"},
       "--frames wants a whole number from 1 to 10000, not '" + forty + "'... (45 bytes)"},
      {{"--export", "{dir}a.gif", "--seed", "\xc4\x85", "{dir}snow.json"},
       "--seed wants a whole number from 0 to 4294967295, not '\\xc4\\x85'"},
      {{"--export", "{dir}a.svg", "-\x7f\x01", "{dir}snow.json"},
       "'-\\x7f\\x01' does not go with --export"},
      {{"--export", "{dir}a.svg", "--verbose=\x1b]0;x\a", "{dir}snow.json"},
       "'--verbose=\\x1b]0;x\\x07' does not go with --export"},
      {{"--export", "{dir}a.svg", "{dir}snow.json", "back\\slash"},
       "--export takes one design, not also 'back\\\\slash'"},
      {{"--export", "a\tb", "{dir}snow.json"},
       "cannot tell the format of 'a\\x09b': name it " + exportExtensionsText()},
      {{"--export", std::string(50, 'z') + ".bmp", "{dir}snow.json"},
       "cannot tell the format of '" + std::string(40, 'z') + "'... (54 bytes): name it " +
           exportExtensionsText()},
  };
  for (const auto& t : cases) {
    TempFolder folder;
    writeSnowflake(folder);
    const Outcome outcome = runExport(folder, t.arguments);
    EXPECT_EQ(outcome.exitCode, exitUsage) << t.message;
    // The first line is compared in full, so a raw line break from the input would end it early
    // and fail. What follows it is left open here.
    EXPECT_EQ(outcome.message.substr(0, outcome.message.find('\n')), "fraktalas: " + t.message);
    // Goes through the whole message, not just its first line, so no control character or byte
    // above ASCII may reach the terminal from a later line either.
    for (const char c : outcome.message)
      EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << t.message;
  }
}

// The usage text and the parser come from one table: every option that the text shows is taken.
TEST(ExportCommand, EveryOptionOfTheUsageTextIsTaken) {
  // The names are read from the text as a user sees it, so a line shown there without a row that
  // takes it would be found out.
  const std::string usage = exportUsageText();
  int shown = 0;
  for (std::size_t at = usage.find("\n  --"); at != std::string::npos;
       at = usage.find("\n  --", at + 1)) {
    // `at` is the newline, two spaces follow, and the name starts at at + 3 and runs to the next
    // space: "\n  --size W" gives "--size".
    const std::string name = usage.substr(at + 3, usage.find(' ', at + 3) - at - 3);
    // Every option is followed by "1", whether it takes a value or not. The parser may well
    // object, to a second design or a repeated --export for instance, and that is let through:
    // only "does not go with" means that the option is unknown to it.
    const std::vector<std::string> arguments = {"--export", "a.svg", name, "1", "d.json"};
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    ++shown;
    try {
      parseExportArguments(views);
    } catch (const OptionError& error) {
      EXPECT_EQ(std::string(error.what()).find("does not go with"), std::string::npos)
          << name << ": " << error.what();
    }
  }
  // If the layout of the usage text changed, the search could find nothing and the loop would pass
  // without a check; this lower bound prevents that.
  EXPECT_GE(shown, 15);
}

TEST(ExportCommand, OnlyAnExportTakesTheCommandLine) {
  // The command is chosen from the whole list before it is read, so --export counts after the
  // design too. It must be the full name, alone or followed by "=": "--export.txt" is only a file
  // name here.
  const std::vector<std::string_view> plain = {"--headless", "--script", "x"};
  const std::vector<std::string_view> exporting = {"d.json", "--export=x.svg"};
  const std::vector<std::string_view> named = {"--script", "--export.txt"};
  EXPECT_EQ(commandOf(plain), OptionCommand::run);
  EXPECT_EQ(commandOf(exporting), OptionCommand::exportFigure);
  EXPECT_EQ(commandOf(named), OptionCommand::run);
  // With both commands given, the export wins although --info comes first, so the order of the
  // arguments does not decide.
  const std::vector<std::string_view> both = {"--info", "d.json", "--export", "x.svg"};
  const std::vector<std::string_view> numbers = {"d.json", "--info=1"};
  EXPECT_EQ(commandOf(both), OptionCommand::exportFigure);  // which refuses --info
  EXPECT_EQ(commandOf(numbers), OptionCommand::info);
}

}  // namespace
}  // namespace fraktalas
