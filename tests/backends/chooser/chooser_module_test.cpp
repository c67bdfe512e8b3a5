#include "backends/chooser/chooser_module.hpp"

#include <gtest/gtest.h>

namespace fraktalas {
namespace {

using State = ChooserOutcome::State;

// A window whose chooser module cannot be loaded still answers each dialog asked for, once, with
// the reason, as a chooser that cannot show one does.
TEST(UnloadedChooser, EveryDialogIsUnavailableForTheReason) {
  UnloadedChooser chooser("cannot load the module fraktalas-chooser.so");
  EXPECT_EQ(chooser.poll().state, State::idle);
  for (ChooserPurpose purpose : {ChooserPurpose::open, ChooserPurpose::saveAs}) {
    ASSERT_TRUE(chooser.start({purpose, "", "x.json"}));
    EXPECT_FALSE(chooser.start({purpose, "", ""}));  // one dialog at a time
    const ChooserOutcome outcome = chooser.poll();
    EXPECT_EQ(outcome.state, State::unavailable);
    EXPECT_EQ(outcome.text, "cannot load the module fraktalas-chooser.so");
    EXPECT_EQ(chooser.poll().state, State::idle);
  }
}

}  // namespace
}  // namespace fraktalas
