/*
 * Checks a fixed-size array whose slots count from 1: unwritten slots read as zero, copies do not
 * see each other's later changes, and slots outside the range throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/vector_rec.hpp"

namespace fraktalas {
namespace {

TEST(VectorArray, SlotsStartAtZeroAndCopiesAreIndependent) {
  VectorArray<5094> untouched;
  // The const view selects the const operator[], and as a reference it follows later assignments
  // to untouched.
  const VectorArray<5094>& view = untouched;
  EXPECT_EQ(view[1], VectorRec{});
  EXPECT_EQ(view[5094], VectorRec{});

  VectorArray<5094> copy = untouched;  // of an array never written
  copy[7] = {1, 2, 3, 4};
  EXPECT_EQ(copy[7], (VectorRec{1, 2, 3, 4}));
  EXPECT_EQ(view[7], VectorRec{});
  EXPECT_EQ(copy[8], VectorRec{});

  untouched = copy;
  EXPECT_EQ(view[7], (VectorRec{1, 2, 3, 4}));
  copy[7] = {};
  EXPECT_EQ(view[7], (VectorRec{1, 2, 3, 4}));
  copy = VectorArray<5094>{};  // back to an array never written
  EXPECT_EQ(static_cast<const VectorArray<5094>&>(copy)[7], VectorRec{});
}

TEST(VectorArray, SlotsOutsideOneToCapacityAreRefused) {
  VectorArray<50> array;
  const VectorArray<50>& view = array;
  // Both overloads of operator[] must refuse 0, since slots start at 1, and 51, one past the
  // capacity.
  for (const int slot : {0, -1, 51}) {
    EXPECT_THROW(array[slot], std::out_of_range) << slot;
    EXPECT_THROW(view[slot], std::out_of_range) << slot;
  }
}

}  // namespace
}  // namespace fraktalas
