/*
 * Checks the command line built for zenity and how ZenityChooser turns the program's exit code and
 * output into a ChooserOutcome. Shell scripts written to a temporary folder stand in for zenity,
 * so no dialog opens. Each dialog goes through start, then poll until the state is no longer
 * pending; that poll hands the outcome over, and the next one finds the chooser idle. Failures
 * take the same path: start still returns true and the reason comes from poll.
 */
#include "backends/chooser/zenity_chooser.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "support/environment_guard.hpp"
#include "support/temp_folder.hpp"
#include "support/wait_for.hpp"

namespace fraktalas {
namespace {

using State = ChooserOutcome::State;

// Matches a whole argument, so an expected value that is only the beginning of one does not count.
bool has(const std::vector<std::string>& arguments, const std::string& argument) {
  return std::find(arguments.begin(), arguments.end(), argument) != arguments.end();
}

// A folder is passed with one closing slash, added to "/home/a b/$(x); y" and not doubled after
// "/home/a/". Opening drops the suggested name, saving appends it, and an empty folder becomes the
// current one.
TEST(ZenityArguments, StartInTheFolderWithTheSuggestedNameAndShowDesignsFirst) {
  const auto open = zenityArguments({ChooserPurpose::open, "/home/a b/$(x); y", "ignored.json"});
  EXPECT_TRUE(has(open, "--filename=/home/a b/$(x); y/"));
  EXPECT_TRUE(has(open, "--file-filter=fraktalas designs | *.fraktalas.json *.json"));
  EXPECT_FALSE(has(open, "--save"));
  const auto save = zenityArguments({ChooserPurpose::saveAs, "/home/a/", "tree.fraktalas.json"});
  EXPECT_TRUE(has(save, "--filename=/home/a/tree.fraktalas.json"));
  EXPECT_TRUE(has(save, "--save"));
  EXPECT_TRUE(has(save, "--confirm-overwrite"));
  const auto here = zenityArguments({ChooserPurpose::open, "", ""});
  EXPECT_TRUE(has(here, "--filename=" + std::filesystem::current_path().string() + "/"));
}

// DISPLAY is set for each test because a chooser without a display answers unavailable before its
// program's answer counts. No display :99 need exist, as the scripts never connect to one.
class ZenityChooserTest : public ::testing::Test {
 protected:
  ZenityChooserTest() { environment_.set("DISPLAY", ":99"); }

  // A zenity that notes its arguments, writes OUTPUT and ERRORS and ends with CODE.
  std::string fakeZenity(const std::string& output, const std::string& errors, int code) {
    const std::string path = folder_.file("zenity");
    // OUTPUT and ERRORS become printf formats inside single quotes: the script turns \n or \033
    // into the real byte, and a text with a percent sign or a single quote would break it. The
    // arguments are noted one to a line.
    testing::writeText(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" >'" + folder_.file("arguments") +
                                 "'\nprintf '" + output + "'\nprintf '" + errors + "' >&2\nexit " +
                                 std::to_string(code) + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
  }

  static ChooserOutcome answer(FileChooser& chooser) {
    ChooserOutcome outcome;
    // The outcome is kept from inside the condition, since a further poll would give idle instead.
    testing::waitFor([&] { return (outcome = chooser.poll()).state != State::pending; });
    return outcome;
  }

  testing::TempFolder folder_;
  testing::EnvironmentGuard environment_;
};

TEST_F(ZenityChooserTest, TellsWhatCameOfTheDialog) {
  struct Case {
    std::string output;
    std::string errors;
    int code;
    State state;
    std::string text;
  };
  // Only the closing newline is taken off the path, so one within the name stays. Exit code 0 with
  // no output counts as cancelled, like code 1. Other codes give the last line of the errors, with
  // control bytes spelt out as \x1b.
  const Case cases[] = {
      {"/a/tree.json\\n", "Gtk-Message: no parent", 0, State::chosen, "/a/tree.json"},
      {"/a/two\\nlines.json\\n", "", 0, State::chosen, "/a/two\nlines.json"},
      {"", "", 1, State::cancelled, ""},
      {"", "", 0, State::cancelled, ""},
      {"", "warning\\ncannot open display\\n", 255, State::unavailable,
       "failed (exit code 255): cannot open display"},
      {"", "zenity: \\033[31mred\\033]0;pwned\\007\\n", 5, State::unavailable,
       "failed (exit code 5): zenity: \\x1b[31mred\\x1b]0;pwned\\x07"},
  };
  for (const Case& c : cases) {
    ZenityChooser chooser(fakeZenity(c.output, c.errors, c.code));
    ASSERT_TRUE(chooser.start({ChooserPurpose::saveAs, "/a", "tree.json"}));
    const ChooserOutcome outcome = answer(chooser);
    EXPECT_EQ(outcome.state, c.state) << c.output << c.code;
    // Only the end is compared, which leaves room for words before the reason.
    EXPECT_TRUE(outcome.text.ends_with(c.text)) << outcome.text;
    EXPECT_EQ(chooser.poll().state, State::idle);
  }
  EXPECT_NE(testing::fileContents(folder_.file("arguments")).find("--filename=/a/tree.json\n"),
            std::string::npos);
}

TEST_F(ZenityChooserTest, OneDialogAtATime) {
  const std::string path = folder_.file("zenity");
  // The pause keeps the dialog open long enough for the first poll to find it pending and for the
  // second start to be refused.
  testing::writeText(path, "#!/bin/sh\nsleep 0.2\necho /a/b.json\n");
  ::chmod(path.c_str(), 0755);
  ZenityChooser chooser(path);
  ASSERT_TRUE(chooser.start({}));
  EXPECT_EQ(chooser.poll().state, State::pending);
  EXPECT_FALSE(chooser.start({}));
  EXPECT_EQ(answer(chooser).text, "/a/b.json");
  EXPECT_TRUE(chooser.start({}));
}

// A session bus that the portal's chooser found silent would hold zenity's GTK up as well.
TEST_F(ZenityChooserTest, KeepsZenityOffASilentSessionBus) {
  environment_.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/silent");
  const std::string path = folder_.file("zenity");
  testing::writeText(path, "#!/bin/sh\necho \"$DBUS_SESSION_BUS_ADDRESS\"\n");
  ::chmod(path.c_str(), 0755);
  const auto bus = std::make_shared<SessionBusState>();
  ZenityChooser chooser(path, bus);
  // One chooser serves both rounds, which shows that the shared state is looked at for each dialog
  // and not just at construction. The script echoes the address it was given, and that comes back
  // as the chosen path.
  for (const bool silent : {false, true}) {
    bus->silent = silent;
    ASSERT_TRUE(chooser.start({}));
    EXPECT_EQ(answer(chooser).text, silent ? failingBusAddress : "unix:path=/silent");
  }
}

TEST_F(ZenityChooserTest, UnavailableWithoutZenityOrADisplay) {
  environment_.set("PATH", folder_.path().string());
  // This must come before fakeZenity, which would put a runnable zenity into the only folder of
  // PATH.
  ZenityChooser missing;
  ASSERT_TRUE(missing.start({}));
  EXPECT_EQ(missing.poll().text, "zenity is not installed");

  environment_.unset("DISPLAY");
  environment_.unset("WAYLAND_DISPLAY");
  // The script itself would succeed, so the answer can come only from the absent display.
  ZenityChooser noDisplay(fakeZenity("/a/b.json", "", 0));
  ASSERT_TRUE(noDisplay.start({}));
  const ChooserOutcome outcome = noDisplay.poll();
  EXPECT_EQ(outcome.state, State::unavailable);
  EXPECT_TRUE(outcome.text.starts_with("no display for ")) << outcome.text;
}

}  // namespace
}  // namespace fraktalas
