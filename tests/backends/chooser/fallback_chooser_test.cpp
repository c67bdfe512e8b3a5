/*
 * Checks the order in which file choosers are tried: a later one is started only when the one
 * before reports itself unavailable. Scripted choosers with prepared outcomes stand in for
 * dialogs, and counters owned by the test record their starts. The last test builds the desktop's
 * real chooser in an environment where neither a portal nor zenity can be reached.
 */
#include "backends/chooser/fallback_chooser.hpp"

#include <gtest/gtest.h>

#include <deque>

#include "support/environment_guard.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

using State = ChooserOutcome::State;

// Gives its outcomes in turn, one a poll, and counts its starts.
class ScriptedChooser final : public FileChooser {
 public:
  // The counter is held by reference because the chooser itself is moved into the FallbackChooser;
  // it must outlive the chooser.
  ScriptedChooser(std::deque<ChooserOutcome> outcomes, int& starts) : outcomes_(std::move(outcomes)), starts_(starts) {}
  bool start(const ChooserRequest&) override {
    ++starts_;
    return true;
  }
  ChooserOutcome poll() override {
    // Once the prepared outcomes are used up, each further poll gives a default outcome.
    if (outcomes_.empty()) return {};
    const ChooserOutcome outcome = outcomes_.front();
    outcomes_.pop_front();
    return outcome;
  }

 private:
  std::deque<ChooserOutcome> outcomes_;
  int& starts_;
};

TEST(FallbackChooser, GoesOnToTheNextOnlyWhenOneIsUnavailable) {
  struct Case {
    std::deque<ChooserOutcome> first;
    std::deque<ChooserOutcome> second;
    ChooserOutcome answer;
    // 0 where the first chooser gives an answer, a cancelled dialog included: the user's refusal
    // must not open a second dialog.
    int secondStarts;
  };
  // When both are unavailable, their reasons are joined in the order tried, with "; " between
  // them.
  const Case cases[] = {
      {{{State::pending, {}}, {State::chosen, "/a.json"}}, {}, {State::chosen, "/a.json"}, 0},
      {{{State::cancelled, {}}}, {}, {State::cancelled, {}}, 0},
      {{{State::unavailable, "no portal"}}, {{State::chosen, "/b.json"}}, {State::chosen, "/b.json"}, 1},
      {{{State::unavailable, "no portal"}}, {{State::unavailable, "no zenity"}}, {State::unavailable, "no portal; no zenity"}, 1},
  };
  for (const Case& c : cases) {
    int firstStarts = 0;
    int secondStarts = 0;
    std::vector<std::unique_ptr<FileChooser>> choosers;
    choosers.push_back(std::make_unique<ScriptedChooser>(c.first, firstStarts));
    choosers.push_back(std::make_unique<ScriptedChooser>(c.second, secondStarts));
    FallbackChooser chooser(std::move(choosers));
    ASSERT_TRUE(chooser.start({}));
    ChooserOutcome outcome = chooser.poll();
    // While a request is pending, a further start is refused and must not disturb it: the next
    // poll still brings the answer.
    if (outcome.state == State::pending) {
      EXPECT_FALSE(chooser.start({}));
      outcome = chooser.poll();
    }
    EXPECT_EQ(outcome.state, c.answer.state) << c.answer.text;
    EXPECT_EQ(outcome.text, c.answer.text);
    EXPECT_EQ(firstStarts, 1);
    EXPECT_EQ(secondStarts, c.secondStarts);
    // An answer is handed out once; after it the chooser is idle.
    EXPECT_EQ(chooser.poll().state, State::idle);
  }
}

// Without a session bus, zenity or a display the desktop's chooser says why at once, and starts
// no D-Bus session of its own.
TEST(DesktopFileChooser, UnavailableSaysWhy) {
  testing::TempFolder folder;
  testing::EnvironmentGuard environment;
  // The session bus could be found by its address or by a socket in the runtime folder, so both
  // are taken away. Pointing PATH at the empty folder hides an installed zenity.
  environment.unset("DBUS_SESSION_BUS_ADDRESS");
  environment.set("XDG_RUNTIME_DIR", folder.path().string());
  environment.set("PATH", folder.path().string());
  const auto chooser = makeDesktopFileChooser();
  // start succeeds even though no dialog can be shown; the reason arrives through poll, like any
  // other outcome.
  ASSERT_TRUE(chooser->start({ChooserPurpose::open, folder.path().string(), ""}));
  const ChooserOutcome outcome = chooser->poll();
  EXPECT_EQ(outcome.state, State::unavailable);
  EXPECT_EQ(outcome.text, "no D-Bus session for a desktop portal; zenity is not installed");
}

}  // namespace
}  // namespace fraktalas
