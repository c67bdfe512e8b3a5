/*
 * Calls dispatchCommand with single codes and watches the state and the screen for side effects.
 * An unknown code, even one differing only in case or trailing spaces, must leave both alone, and
 * "isnau" may only raise restartFlag, leaving the element in place.
 */
#include "app/command_dispatch.hpp"

#include <gtest/gtest.h>

#include "support/test_program.hpp"

namespace fraktalas {
namespace {

TEST(DispatchCommand, CodesOutsideTheTableChangeNothing) {
  for (const char* code : {"meniu", "t    ", "Isnau", "isnau ", "", "vykd"}) {
    testing::TestProgram t;  // any input taken would end the run
    t.state().elementCount = 2;
    t.screen.setPixel(5, 5, 3);
    const auto before = t.screen.pixels();
    // No value means that the action returned by itself instead of the program ending inside it.
    EXPECT_FALSE(t.run([&] { dispatchCommand(*t, code); }).has_value()) << code;
    EXPECT_EQ(t.state().restartFlag, 0) << code;
    EXPECT_EQ(t.state().elementCount, 2) << code;
    EXPECT_EQ(t.screen.pixels(), before) << code;
  }
}

TEST(DispatchCommand, RestartOnlyRaisesTheFlag) {
  testing::TestProgram t;
  t.state().elementCount = 2;
  const auto before = t.screen.pixels();
  dispatchCommand(*t, "isnau");
  EXPECT_EQ(t.state().restartFlag, 1);
  EXPECT_EQ(t.state().elementCount, 2);
  EXPECT_EQ(t.screen.pixels(), before);
}

TEST(DispatchCommand, RulesPagesEndWithTheElementRedrawn) {
  testing::TestProgram t("wait 1\nkey x\nwait 1");
  t.state().cellSize = 20;
  // A level vector at y 30 from x 30 to 450, so the pixel at (240, 30) checked below is the middle
  // of its shaft.
  t.state().element[1] = {30, 450, 30, 30};
  t.state().elementCount = 1;
  t.run([&] { dispatchCommand(*t, "taisy"); });
  EXPECT_EQ(t.screen.at(240, 30), 1);
  EXPECT_EQ(t.screen.at(500, 46), 11);
}

}  // namespace
}  // namespace fraktalas
