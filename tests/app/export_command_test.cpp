/*
 * Runs runExportCommand on small designs in a temporary folder and checks the exit code, the
 * message on stderr and the files left behind. runExport expands the folder placeholder and
 * captures stderr, and a snowflake design serves as input throughout. Bad requests must end with
 * exitUsage, or exitFailure when the request is sound but the file cannot be written, and must
 * leave no new file. Text repeated from the arguments has to come out as printable ASCII.
 * isExportCommand, which only recognises an export, is checked on its own.
 */
#include "app/export_command.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

// One const object serves all the tests, so nothing about a drawing carries over from one export
// to the next through a change made here.
const InProcessDrawing drawing;

using testing::TempFolder;

struct Outcome {
  int exitCode;
  std::string message;
};

// Runs the command with "{dir}" in an argument standing for the test's folder.
Outcome runExport(const TempFolder& folder, const std::vector<std::string>& arguments) {
  std::vector<std::string> expanded;
  for (std::string argument : arguments) {
    // The placeholder may stand in the middle, as in "--export={dir}a.png", so it is searched for;
    // only its first occurrence is replaced.
    if (const auto at = argument.find("{dir}"); at != std::string::npos)
      argument.replace(at, 5, folder.file(""));
    expanded.push_back(argument);
  }
  // Built after the last push_back, because a growing vector moves its strings and would leave the
  // views dangling.
  const std::vector<std::string_view> views(expanded.begin(), expanded.end());
  ::testing::internal::CaptureStderr();
  const int code = runExportCommand(views, drawing);
  return {code, ::testing::internal::GetCapturedStderr()};
}

void writeSnowflake(const TempFolder& folder) {
  Design design;
  // Three contour sides, each replaced by four vectors per pass: 3 x 4^4 = 768 vectors at the
  // count of 4.
  design.element = testing::kochElement;
  design.contour = testing::triangleContour;
  design.iterationCount = 4;
  writeDesignFile(folder.file("snow.json"), design);
}

TEST(ExportCommand, WritesEachFormatAndSaysNothing) {
  for (const char* name : {"snow.svg", "snow.pdf", "snow.png", "snow.gif"}) {
    // A new folder for each format, so no file of an earlier round can satisfy the size check.
    TempFolder folder;
    writeSnowflake(folder);
    const Outcome outcome =
        runExport(folder, {"--export", "{dir}" + std::string(name), "{dir}snow.json"});
    EXPECT_EQ(outcome.exitCode, exitSuccess) << name;
    EXPECT_EQ(outcome.message, "") << name;
    // A file that is empty or holds little more than a header stays below 1000 bytes, so this asks
    // for a drawn figure without fixing the exact output.
    EXPECT_GT(std::filesystem::file_size(folder.file(name)), 1000u) << name;
  }
}

TEST(ExportCommand, OptionsInEitherSpellingAndOrder) {
  TempFolder folder;
  writeSnowflake(folder);
  // The design may come first, and a value may follow "=" or be the next argument. A transparent
  // background suits a .png but is refused for a .pdf in the table below.
  EXPECT_EQ(runExport(folder, {"{dir}snow.json", "--size=300x100", "--fit", "--background",
                               "transparent", "--export={dir}a.png"})
                .exitCode,
            exitSuccess);
  EXPECT_EQ(runExport(folder, {"--frames", "3", "--seed=99", "--background=white", "--export",
                               "{dir}a.gif", "{dir}snow.json"})
                .exitCode,
            exitSuccess);
  // snow.json, a.png and a.gif: the exports leave no temporary file beside their results.
  EXPECT_EQ(folder.fileCount(), 3);
}

// The vectors carry the design as it was grown: with the count of --passes.
TEST(ExportCommand, PassesReplaceTheDesignsCount) {
  TempFolder folder;
  writeSnowflake(folder);
  ASSERT_EQ(
      runExport(folder, {"--export", "{dir}two.vectors.json", "--passes", "2", "{dir}snow.json"})
          .exitCode,
      exitSuccess);
  // With no pass grown, the bare contour is exported, one row for each of its vectors.
  ASSERT_EQ(
      runExport(folder, {"--passes=0", "--export", "{dir}none.csv", "{dir}snow.json"}).exitCode,
      exitSuccess);
  const std::string two = testing::readTextFile(folder.file("two.vectors.json"));
  EXPECT_NE(two.find("\"iterationCount\": 2"), std::string::npos);
  EXPECT_NE(two.find("\"vectorCount\": 48"), std::string::npos);  // 3 x 4 x 4
  const std::string none = testing::readTextFile(folder.file("none.csv"));
  EXPECT_EQ(std::count(none.begin(), none.end(), '\n'), 1 + 3);  // the header and the triangle
  // --passes acts on the export alone; the design on disk keeps its own count.
  EXPECT_EQ(readDesignFile(folder.file("snow.json")).iterationCount, 4);
}

TEST(ExportCommand, BadRequestsAreRefusedWithTheirReason) {
  const struct {
    // Passed through runExport, so "{dir}" is expanded here too.
    std::vector<std::string> arguments;
    int exitCode;
    // A part of the expected message. It is a std::string rather than a literal because some rows
    // append exportExtensionsText(), which keeps them in step with the list of formats.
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
      {{"--export", "{dir}a.gif", "--size", "640", "{dir}snow.json"}, exitUsage, "takes no --size"},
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
  // The table separates near neighbours. An empty argument after --export is an empty name, while
  // a following option means that the value is missing. --frames and --seed are refused for a .png
  // whatever their values, even 1 and 0. The row with x.svg as both files expects the complaint
  // about the same file although no such design exists, so the two names are compared before the
  // design is read.
  for (const auto& t : cases) {
    TempFolder folder;
    writeSnowflake(folder);
    testing::writeText(folder.file("bad.json"), "{\"format\": ");
    // A folder with the name of a picture: the request is well formed and fails only on writing,
    // hence exitFailure, as with the folder "no", which does not exist.
    std::filesystem::create_directory(folder.file("folder.png"));
    const Outcome outcome = runExport(folder, t.arguments);
    // Many rows end with the same design, so the expected message is added to tell them apart.
    const std::string label = t.arguments.back() + " / " + t.message;
    EXPECT_EQ(outcome.exitCode, t.exitCode) << label;
    EXPECT_TRUE(outcome.message.starts_with("fraktalas: ")) << outcome.message;
    // Only a part is looked for, so the wording around it may change without touching the table.
    EXPECT_NE(outcome.message.find(t.message), std::string::npos)
        << label << ": " << outcome.message;
    EXPECT_EQ(folder.fileCount(), 3) << label;  // the designs and the folder, nothing written
  }
}

// Bad input in a message is escaped (every byte that is not printable ASCII as \xNN, a backslash
// doubled) and cut after 40 bytes with its size, wherever the export's arguments repeat it.
TEST(ExportCommand, MessagesRepeatTheInputEscapedAndCut) {
  // Forty bytes are the most that is repeated whole, so forty passes uncut, while long9 with 45
  // keeps its first 40 and gains "... (45 bytes)".
  const std::string forty(40, '9'), long9 = forty + "99999";
  // The rows place control bytes, a line break, a tab, a two-byte UTF-8 letter and a backslash in
  // different arguments. The letter comes out as two escapes, since escaping goes byte by byte. In
  // the last row the 54 bytes are 50 letters and ".bmp", and the cut removes the very extension
  // that was refused.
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
    // Compared whole, unlike in the table above, since a stray or missing byte in the escaping is
    // the point. Text after the first line break is left to the loop below.
    EXPECT_EQ(outcome.message.substr(0, outcome.message.find('\n')), "fraktalas: " + t.message);
    // The line break is the one control character allowed. A byte from 0x80 up fails either way:
    // it is below ' ' where char is signed and above '~' where it is not.
    for (const char c : outcome.message)
      EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << t.message;
  }
}

TEST(ExportCommand, OnlyAnExportTakesTheCommandLine) {
  const std::vector<std::string_view> plain = {"--headless", "--script", "x"};
  const std::vector<std::string_view> exporting = {"d.json", "--export=x.svg"};
  // Begins with "--export" but is another word. The option counts only as the exact name or with
  // "=" after it, as in the line above, and there it need not come first.
  const std::vector<std::string_view> named = {"--script", "--export.txt"};
  EXPECT_FALSE(isExportCommand(plain));
  EXPECT_TRUE(isExportCommand(exporting));
  EXPECT_FALSE(isExportCommand(named));
}

}  // namespace
}  // namespace fraktalas
