/*
 * Checks that the text written for an open or closed view reads back as the same state, and that
 * malformed text or a wrong format or type counts as closed.
 */
#include "files/kept_view_setting.hpp"

#include <gtest/gtest.h>

namespace fraktalas {
namespace {

TEST(KeptViewSetting, ReadsBackWhatItWritesAndNothingElseAsOpen) {
  EXPECT_TRUE(viewOpenFrom(viewSettingJson(true)));
  EXPECT_FALSE(viewOpenFrom(viewSettingJson(false)));
  for (const char* text : {"", "{", "[]", "{\"open\": true}", "{\"format\": \"fraktalas-view\"}",
                           "{\"format\": \"fraktalas-view\", \"open\": 1}",
                           "{\"format\": \"fraktalas-export\", \"open\": true}"})
    EXPECT_FALSE(viewOpenFrom(text)) << text;
}

}  // namespace
}  // namespace fraktalas
