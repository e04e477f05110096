// The knots a pack preset writes into a profile spline: their places and flags, checked against the values
// worked out from the preset's numbers.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "host/spline_data.h"

namespace sylvanset {

struct KnotPlace {
  double x, y;
};

// Every knot of `curve` at its place in `places`, in order, and with the flags `flags`.
inline void ExpectKnotPlaces(const host::SplineData& curve, std::initializer_list<KnotPlace> places,
                             std::int32_t flags) {
  ASSERT_EQ(curve.Knots().size(), places.size());
  std::size_t k = 0;
  for (const KnotPlace& place : places) {
    const host::SplineKnot& knot = curve.Knots()[k];
    EXPECT_EQ(knot.x, place.x) << "knot " << k;
    EXPECT_EQ(knot.y, place.y) << "knot " << k;
    EXPECT_EQ(knot.flags, flags) << "knot " << k;
    ++k;
  }
}

}  // namespace sylvanset
