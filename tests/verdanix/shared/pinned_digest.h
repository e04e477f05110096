// The check of the generators' digest tests: the digest a case builds against the one pinned for it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <string_view>

namespace verdanix::testing {

// On a mismatch the message names the case and shows the digest built in the form the tables pin it.
inline void ExpectPinnedDigest(std::uint64_t built, std::uint64_t pinned, std::string_view caseName) {
  EXPECT_EQ(built, pinned) << caseName << ": 0x" << std::hex << built;
}

}  // namespace verdanix::testing
