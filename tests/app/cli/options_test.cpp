/*
 * Checks how parseOptions turns an argument list into Options and how it refuses one by throwing
 * OptionError. Arguments are read from left to right, and a help or version option ends the
 * reading where it stands; otherwise rules between options apply too, such as --headless needing
 * --script. Accepted lines are checked field by field, while most refusals sit in a table that
 * runs as one named test per row. usageText, versionText and parseClock are called directly.
 */
#include "app/cli/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/session/key_help.hpp"
#include "fraktalas_version.hpp"

namespace fraktalas {
namespace {

// The vector is gone when the call returns, but its views point at string literals, which live as
// long as the program.
Options parse(std::vector<std::string_view> arguments) { return parseOptions(arguments); }

TEST(Options, NoArgumentsRunTheWindowAtTheFittingScale) {
  Options o = parse({});
  EXPECT_EQ(o.action, Options::Action::run);
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.scriptPath);
  EXPECT_FALSE(o.screenshotPath);
  EXPECT_FALSE(o.clockSeconds);
  // 0 stands for "fit the window". It cannot collide with a typed scale, since --scale takes 1 to
  // 16 and refuses 0.
  EXPECT_EQ(o.scale, 0);
  EXPECT_FALSE(o.fullscreen);
}

TEST(Options, HeadlessRunTakesScriptScreenshotAndClock) {
  Options o =
      parse({"--headless", "--script", "a.txt", "--screenshot=out.png", "--clock", "23:59:58"});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scriptPath, "a.txt");
  EXPECT_EQ(o.screenshotPath, "out.png");
  // This is 86398, two seconds before midnight. Whole seconds are exact in a double, so plain
  // equality is enough.
  EXPECT_EQ(o.clockSeconds, 23 * 3600.0 + 59 * 60 + 58);
}

TEST(Options, WindowTakesScaleFullscreenAndADemoScript) {
  Options o = parse({"--scale", "3", "--fullscreen", "--script=demo.txt"});
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.scale, 3);
  EXPECT_DOUBLE_EQ(parse({"--scale", "1.5"}).scale, 1.5);
  // Three decimals are the finest scale accepted; the table below refuses 1.2345.
  EXPECT_DOUBLE_EQ(parse({"--scale=1.425"}).scale, 1.425);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.scriptPath, "demo.txt");
}

TEST(Options, HelpAndVersionWinWhereTheyStand) {
  EXPECT_EQ(parse({"--help"}).action, Options::Action::help);
  EXPECT_EQ(parse({"-h"}).action, Options::Action::help);
  EXPECT_EQ(parse({"-V"}).action, Options::Action::version);
  // The unknown option goes unnoticed because reading has already stopped at --version. In the
  // opposite order, as in the EXPECT_THROW below, --bogus is met first and throws.
  EXPECT_EQ(parse({"--version", "--bogus"}).action, Options::Action::version);
  // --headless without --script would be refused, but neither it nor the check between options is
  // reached after --help.
  EXPECT_EQ(parse({"--scale", "2", "--help", "--headless"}).action, Options::Action::help);
  EXPECT_THROW(parse({"--bogus", "--help"}), OptionError);
  for (const char* part : {"--screenshot", "Esc", "Alt+Enter", "Ctrl+Break", "Vykdyk"}) {
    EXPECT_NE(usageText().find(part), std::string::npos) << part;
  }
  EXPECT_EQ(versionText(), std::string("fraktalas ") + FRAKTALAS_VERSION + "\n");
}

// Its keys are key_help's (tests/app/session/key_help_test.cpp).
TEST(Options, UsageEndsWithTheKeysInEightyColumns) {
  const std::string usage = usageText();
  EXPECT_TRUE(usage.ends_with("\n" + keysUsageText())) << usage;
  std::size_t start = 0;
  // end is assigned inside the condition, and start then jumps past the line break, so end - start
  // is the line's length in bytes without the break: exactly 80 still passes.
  for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
  }
}

TEST(Options, TakeOneDesignFileAndItsFlags) {
  // The value of --script is consumed with its option, so "s.txt" is not mistaken for a design.
  // The extension is matched in either case, which lets ".JSON" through.
  Options o = parse({"--headless", "--script", "s.txt", "demos/snow.JSON", "--verbose"});
  EXPECT_EQ(o.designPath, "demos/snow.JSON");
  EXPECT_TRUE(o.verbose);
  EXPECT_FALSE(o.recover);
  EXPECT_TRUE(parse({"--recover"}).recover);
  EXPECT_FALSE(parse({}).designPath);
  // A name that is nothing but the extension is refused like one with another extension, and a
  // flag may be neither repeated nor given a value.
  for (std::vector<std::string_view> bad :
       std::vector<std::vector<std::string_view>>{{"a.json", "b.json"},
                                                  {".json"},
                                                  {"snow.txt"},
                                                  {"--recover=yes"},
                                                  {"--verbose", "--verbose"}}) {
    EXPECT_THROW(parse(bad), OptionError) << bad[0];
  }
}

struct BadCase {
  // Becomes the last part of the test's name, so GoogleTest needs it unique, not empty and made of
  // letters and digits.
  std::string name;
  std::vector<std::string_view> arguments;
  std::string_view messagePart;
};

class BadOptions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, AreRefusedWithAClearMessage) {
  try {
    parse(GetParam().arguments);
    // FAIL records the failure and returns; it throws nothing that the handler below could catch.
    // An exception of another type passes the handler by and fails the test too.
    FAIL() << "accepted";
  } catch (const OptionError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().messagePart), std::string::npos)
        << error.what();
  }
}

// What follows an option decides its message: "--script --headless" lacks a value, whereas
// "--scale -1" has one that is out of range. Rows about --clock, --scale or --fullscreen in a
// headless run carry "--script s", since otherwise the missing script could be the complaint.
// ScaleTwice uses two valid values, so only the repetition can be at fault.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptions,
    ::testing::Values(
        BadCase{"UnknownLong", {"--bogus"}, "unknown option '--bogus'"},
        BadCase{"UnknownShort", {"-x"}, "unknown option '-x'"},
        BadCase{"Positional", {"file.txt"}, "unexpected argument 'file.txt'"},
        BadCase{"HeadlessWithoutScript", {"--headless"}, "--headless needs --script"},
        BadCase{"ScriptWithoutValue", {"--script"}, "--script needs a value"},
        BadCase{"ScriptValueIsAnOption", {"--script", "--headless"}, "--script needs a value"},
        BadCase{"EmptyInlineValue", {"--screenshot="}, "--screenshot needs a value"},
        BadCase{"ScaleZero", {"--scale", "0"}, "from 1 to 16 (such as 2 or 1.5), not '0'"},
        BadCase{"ScaleBelowOne", {"--scale", "0.99"}, "not '0.99'"},
        BadCase{"ScaleWithAnExponent", {"--scale", "1e1"}, "not '1e1'"},
        BadCase{"ScaleEndingInAPoint", {"--scale", "2."}, "not '2.'"},
        BadCase{"ScaleTooFine", {"--scale", "1.2345"}, "not '1.2345'"},
        BadCase{"ScaleTooLarge", {"--scale", "17"}, "not '17'"},
        BadCase{"ScaleNotANumber", {"--scale", "2x"}, "not '2x'"},
        BadCase{"ScaleNegative", {"--scale", "-1"}, "not '-1'"},
        BadCase{"ScaleWithoutValue", {"--scale"}, "--scale needs a value"},
        BadCase{"ScaleTwice", {"--scale", "2", "--scale", "3"}, "--scale is given twice"},
        BadCase{"FlagWithValue", {"--fullscreen=yes"}, "--fullscreen takes no value"},
        BadCase{"ClockHour24",
                {"--headless", "--script", "s", "--clock", "24:00:00"},
                "HH:MM:SS, not '24:00:00'"},
        BadCase{"ClockShortMinutes",
                {"--headless", "--script", "s", "--clock", "12:5:00"},
                "not '12:5:00'"},
        BadCase{"ClockWords", {"--headless", "--script", "s", "--clock", "noon"}, "not 'noon'"},
        BadCase{"ClockInTheWindow", {"--clock", "12:00:00"}, "--clock works only with --headless"},
        BadCase{"ScaleHeadless",
                {"--headless", "--script", "s", "--scale", "2"},
                "--scale works only in the window"},
        BadCase{"FullscreenHeadless",
                {"--headless", "--script", "s", "--fullscreen"},
                "--fullscreen works only"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(Options, ClockAcceptsEveryTimeOfDayAndNothingElse) {
  EXPECT_EQ(parseClock("0:00:00"), 0.0);
  EXPECT_EQ(parseClock("09:30:05"), 9 * 3600.0 + 30 * 60 + 5);
  EXPECT_EQ(parseClock("23:59:59"), 86399.0);
  // The hour may have one digit, but minutes and seconds need two. 60 is the first value past
  // their range, and the sign, the trailing space and the empty middle field are forms that a
  // lenient number parser might let through.
  for (std::string_view bad : {"", "12:00", "12:00:00:00", "12:60:00", "12:00:60", "123:00:00",
                               "+1:00:00", "12:00:0 ", "aa:bb:cc", "12::00"}) {
    EXPECT_FALSE(parseClock(bad)) << bad;
  }
}

}  // namespace
}  // namespace fraktalas
