/*
 * Holds the window title and the first line of the status strip to the same wording, both being
 * built from a TitleFacts. One test varies the dimension and the place in a table and compares the
 * whole text that titleText returns; the other gives statusText matching facts and compares its
 * line1.
 */
#include "app/session/window_title.hpp"

#include <gtest/gtest.h>

#include "app/session/status_line.hpp"

namespace fraktalas {
namespace {

using Kind = SimilarityDimension::Kind;

// The value is shown with three decimals, so 1.2618595 reads 1.262 and 2 reads 2.000. Kind::none
// drops the field together with its comma, and the about place replaces the whole element part.
TEST(WindowTitle, TheElementEditorShowsTheDimensionWhereThereIsOne) {
  const struct {
    SimilarityDimension dimension;
    Place place;
    const char* title;
  } cases[] = {
      {{Kind::value, 1.2618595},
       Place::elementEditor,
       "fraktalas - snow.json* - element 4/50, contour 3, 4 passes, D 1.262 - saved"},
      {{Kind::value, 2},
       Place::menu,
       "fraktalas - snow.json* - element 4/50, contour 3, 4 passes, D 2.000 - saved"},
      {{Kind::unbounded, 0},
       Place::elementEditor,
       "fraktalas - snow.json* - element 4/50, contour 3, 4 passes, D unbounded - saved"},
      {{Kind::none, 0},
       Place::elementEditor,
       "fraktalas - snow.json* - element 4/50, contour 3, 4 passes - saved"},
      {{Kind::value, 2},
       Place::about,
       "fraktalas - snow.json* - about: any key or click returns - saved"},
  };
  for (const auto& c : cases) {
    const TitleFacts facts{"snow.json", true, 4, 3, 4, c.dimension, c.place, "saved", "", false};
    EXPECT_EQ(titleText(facts), c.title);
  }
}

// With the flag after the file name false, the star goes.
TEST(WindowTitle, TheStripsFirstLineCarriesTheDimensionAsTheTitleDoes) {
  const TitleFacts facts{"snow.json",          false,   4,  3,    4, {Kind::value, 1.2618595},
                         Place::elementEditor, "saved", "", false};
  EXPECT_EQ(statusText(facts).line1,
            "snow.json - element 4/50, contour 3, 4 passes, D 1.262 - saved");
}

}  // namespace
}  // namespace fraktalas
