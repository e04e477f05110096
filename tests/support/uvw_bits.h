// Texture coordinates compared bit for bit: a sign of zero or a NaN that `==` would not tell apart counts
// as a difference.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/uvw_tag.h"

namespace vxtest {

inline bool SameBits(const host::UVWPolygon& a, const host::UVWPolygon& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Expects `tag` to hold exactly the polygons `expected`, in order. Callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop at a wrong count.
inline void ExpectPolygonsBitForBit(const host::UVWTag& tag, const std::vector<host::UVWPolygon>& expected) {
  ASSERT_EQ(tag.GetPolygonCount(), static_cast<std::int32_t>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(SameBits(tag.Get(static_cast<std::int32_t>(i)), expected[i])) << "polygon " << i;
  }
}

}  // namespace vxtest
