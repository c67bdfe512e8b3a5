/*
 * Drives runInfoCommand with whole argument lists and compares the exit code, stdout and stderr
 * with figures that can be worked out by hand. A test writes a design into its own TempFolder;
 * runInfo then expands the folder placeholder, captures both streams around the call and returns
 * the results as an Outcome. The text and JSON forms are checked on the same designs, so a number
 * that differs between them shows up. A refusal has to leave stdout empty and give its reason on
 * stderr.
 */
#include "app/cli/info_command.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "files/design_file.hpp"
#include "platform/exit_codes.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

using testing::TempFolder;

struct Outcome {
  int exitCode;
  std::string output, message;
};

// Runs the command with "{dir}" at the start of an argument standing for the test's folder.
Outcome runInfo(const TempFolder& folder, const std::vector<std::string>& arguments) {
  std::vector<std::string> expanded;
  for (std::string argument : arguments) {
    // Only a leading placeholder is replaced, 5 being its length. file("") has to yield the folder
    // with its separator, so that "{dir}zig.json" becomes the very path writeZigzag wrote to.
    if (argument.starts_with("{dir}")) argument.replace(0, 5, folder.file(""));
    expanded.push_back(argument);
  }
  // The views point into the strings of expanded, so they are made only once that vector has
  // stopped growing, and it has to outlive the command.
  const std::vector<std::string_view> views(expanded.begin(), expanded.end());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int code = runInfoCommand(views);
  // Reading a capture also ends it. GoogleTest allows one capturer per stream at a time, so both
  // have to be read back before the next runInfo.
  std::string output = ::testing::internal::GetCapturedStdout();
  return {code, output, ::testing::internal::GetCapturedStderr()};
}

// 18 vectors on two contour vectors: cut in the third pass.
void writeZigzag(const TempFolder& folder) {
  Design design;
  design.element = testing::zigzagElement(18);
  // A vector is written as start x, end x, start y, end y: the first one runs from (40, 300) to
  // (600, 300).
  design.contour = {{40, 600, 300, 300}, {600, 40, 100, 120}};
  design.iterationCount = 2;
  writeDesignFile(folder.file("zig.json"), design);
}

TEST(InfoCommand, TextSaysEachPassAndTheCut) {
  TempFolder folder;
  writeZigzag(folder);
  // --passes 9 overrides the design's count of 2. Each pass multiplies by 18: 2, 36, 648, then 2 x
  // 18^3 = 11664 wanted in pass 3, where the cut holds the figure at 10188 for that pass and the
  // later ones.
  const Outcome outcome = runInfo(folder, {"--passes", "9", "--info", "{dir}zig.json"});
  EXPECT_EQ(outcome.exitCode, exitSuccess);
  EXPECT_EQ(outcome.message, "");
  // The leading line break ties a part to the start of an output line. The ratio is length over
  // element width, sqrt(20^2 + 10^2) / 360 = 0.062113, and log 18 / -log 0.062113 gives the
  // dimension 1.040.
  for (const char* line :
       {"\nelement 18 vectors, width 360\n",
        "\n   2  (20, -10) to (40, 0)  length 22.3607  ratio 0.062113\n", "\ndimension 1.040 ",
        "\ncontour 2 vectors, 9 passes\n", "\n  pass 0: 2 vectors\n", "\n  pass 2: 648 vectors\n",
        "\n  passes 3 to 9: 10188 vectors each, cut (11664 wanted)\n", "\ndrawn 10188 vectors\n",
        "\nbox x "})
    EXPECT_NE(outcome.output.find(line), std::string::npos) << line << "\n" << outcome.output;
}

TEST(InfoCommand, JsonHoldsTheSameNumbers) {
  TempFolder folder;
  writeZigzag(folder);
  const Outcome outcome = runInfo(folder, {"--info", "--json", "{dir}zig.json"});
  ASSERT_EQ(outcome.exitCode, exitSuccess) << outcome.message;
  // parse throws on anything but one complete JSON document, so stray text on stdout fails the
  // test as well.
  const auto json = nlohmann::json::parse(outcome.output);
  EXPECT_EQ(json["design"], folder.file("zig.json"));
  EXPECT_EQ(json["element"]["width"], 360);
  EXPECT_EQ(json["element"]["vectors"].size(), 18u);
  EXPECT_EQ(json["dimensionKind"], "value");
  EXPECT_NEAR(json["dimension"].get<double>(), 1.040, 5e-4);
  EXPECT_EQ(json["iterationCount"], 2);
  // Without --passes the design's count of 2 holds, and pass 0, the bare contour, has an entry
  // too, which makes 3. None of them is cut, hence the null cutPass below.
  EXPECT_EQ(json["passes"].size(), 3u);
  EXPECT_EQ(json["passes"][2]["vectors"], 648);
  EXPECT_TRUE(json["cutPass"].is_null());
  EXPECT_EQ(json["vectorsDrawn"], 648);
  EXPECT_LT(json["boundingBox"]["left"].get<double>(), json["boundingBox"]["right"].get<double>());
}

// A tree whose trunk stays, with a jump: each vector's kind, the dimension over the branches and
// the figure's dimension; the count of the cut pass counts the trunks too.
TEST(InfoCommand, SaysEachVectorsKindAndTheFiguresDimension) {
  TempFolder folder;
  Design design;
  // The element spans x 0 to 160, so the ratios are 40 / 160 = 0.25 for the trunk, sqrt(60^2 +
  // 30^2) / 160 = 0.419263 for both branches and 60 / 160 = 0.375 for the jump. kinds runs
  // parallel to this list, and its empty entry is plain growth.
  design.element = {{0, 40, 0, 0}, {40, 100, 0, -30}, {40, 100, 0, 30}, {100, 160, 0, 0}};
  design.kinds = {{false, Growth::stays}, {}, {true, Growth::grows}, {false, Growth::jumps}};
  design.iterationCount = 14;
  writeDesignFile(folder.file("tree.json"), design);
  const Outcome text = runInfo(folder, {"--info", "{dir}tree.json"});
  ASSERT_EQ(text.exitCode, exitSuccess) << text.message;
  for (const char* line :
       {"ratio 0.25  stays\n", "ratio 0.419263  grows\n", "ratio 0.419263  grows, mirrored\n",
        "ratio 0.375  jumps\n", "\ndimension 0.797 ", "\nfigure dimension 1.000 ",
        // 1 + 2 + ... + 2^10 trunks and 2^11 branches after 11 passes; twice
        // that and one more at the 12th, past 5094.
        "\n  pass 11: 4095 vectors\n", "cut (8191 wanted)"})
    EXPECT_NE(text.output.find(line), std::string::npos) << line << "\n" << text.output;

  const Outcome json = runInfo(folder, {"--info", "--json", "{dir}tree.json"});
  ASSERT_EQ(json.exitCode, exitSuccess) << json.message;
  const auto numbers = nlohmann::json::parse(json.output);
  EXPECT_EQ(numbers["element"]["vectors"][0]["kind"], "stays");
  EXPECT_EQ(numbers["element"]["vectors"][2]["mirrored"], true);
  EXPECT_EQ(numbers["element"]["vectors"][3]["kind"], "jumps");
  // Only the two growing vectors enter this dimension: 2 x 0.419263^d = 1 gives d = 0.797. The
  // figure's own is 1, because the trunks that stay are line segments and outweigh branches below
  // 1.
  EXPECT_NEAR(numbers["dimension"].get<double>(), std::log(2.0) / -std::log(0.419263), 1e-4);
  EXPECT_EQ(numbers["figureDimension"], 1);
}

// A "-1" after --passes is taken as its value and refused by range, while a missing or empty value
// has a message of its own. The same design named twice still counts as two.
TEST(InfoCommand, BadRequestsAreRefusedWithTheirReason) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--info"}, "--info needs a design file"},
      {{"--info=yes", "{dir}zig.json"}, "--info takes no value"},
      {{"--info", "--json=1", "{dir}zig.json"}, "--json takes no value"},
      {{"--info", "--json", "--json", "{dir}zig.json"}, "--json is given twice"},
      {{"--info", "{dir}zig.json", "--passes"}, "--passes needs a value"},
      {{"--info", "--passes=", "{dir}zig.json"}, "--passes needs a value"},
      {{"--info", "--passes", "-1", "{dir}zig.json"}, "from 0 to 32767, not '-1'"},
      {{"--info", "--passes", "32768", "{dir}zig.json"}, "not '32768'"},
      {{"--info", "--passes", "2.5", "{dir}zig.json"}, "not '2.5'"},
      {{"--info", "--passes=3", "--passes=4", "{dir}zig.json"}, "--passes is given twice"},
      {{"--info", "--fit", "{dir}zig.json"}, "'--fit' does not go with --info"},
      {{"--info", "{dir}zig.json", "{dir}zig.json"}, "one design"},
      {{"--info", "{dir}none.json"}, "none.json: cannot read"},
  };
  for (const auto& t : cases) {
    TempFolder folder;
    // The design exists in every case, so the refusals come from the arguments; only none.json
    // names a file that was not written.
    writeZigzag(folder);
    const Outcome outcome = runInfo(folder, t.arguments);
    EXPECT_EQ(outcome.exitCode, exitUsage) << t.message;
    EXPECT_EQ(outcome.output, "") << t.message;
    EXPECT_TRUE(outcome.message.starts_with("fraktalas: ")) << outcome.message;
    EXPECT_NE(outcome.message.find(t.message), std::string::npos)
        << t.message << ": " << outcome.message;
  }
}

}  // namespace
}  // namespace fraktalas
