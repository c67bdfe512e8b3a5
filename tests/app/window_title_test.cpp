/*
 * Checks the exact title that titleText makes from a file name, counts, a dimension, a place and a
 * closing note. A table varies only the dimension and the place, so a differing title points to
 * one of these two.
 */
#include "app/window_title.hpp"

#include <gtest/gtest.h>

namespace fraktalas {
namespace {

using Kind = SimilarityDimension::Kind;

// Kind::none leaves no trace of the field, while Kind::unbounded puts a word where the number
// would be.
TEST(WindowTitle, TheElementEditorShowsTheDimensionWhereThereIsOne) {
  const struct {
    SimilarityDimension dimension;
    TitlePlace place;
    const char* title;
  } cases[] = {
      {{Kind::value, 1.2618595}, TitlePlace::elementEditor,
       "fraktalas - snow.json* - element 4/50, contour 3, 4 passes, D 1.262 - saved"},
      {{Kind::value, 2}, TitlePlace::elementEditor, "fraktalas - snow.json* - element 4/50, contour 3, 4 passes, D 2.000 - saved"},
      {{Kind::unbounded, 0}, TitlePlace::elementEditor,
       "fraktalas - snow.json* - element 4/50, contour 3, 4 passes, D unbounded - saved"},
      {{Kind::none, 0}, TitlePlace::elementEditor, "fraktalas - snow.json* - element 4/50, contour 3, 4 passes - saved"},
      {{Kind::value, 2}, TitlePlace::about, "fraktalas - snow.json* - about: any key or click returns - saved"},
  };
  // The flag after the name is true throughout, hence the star in each title.
  for (const auto& c : cases) {
    const TitleFacts facts{"snow.json", true, 4, 3, 4, c.dimension, c.place, "saved"};
    EXPECT_EQ(titleText(facts), c.title);
  }
}

}  // namespace
}  // namespace fraktalas
