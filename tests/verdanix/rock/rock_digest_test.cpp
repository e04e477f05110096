// Pins the exact output of whole rock builds through the output pass: a 64-bit digest over the rock's name,
// matrix, points, polygons and tags, at the coarsest, the default and the finest subdivision and with the
// shaping steps (taper, lean, shrink, offsets, seed) moved off their defaults. Speed work on the noise, the
// curves or the normals cannot alter one bit of a rock unnoticed. A deliberate change of output re-pins the
// digest it moves, and says why in its commit.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>

#include "host/evaluation.h"
#include "rock/rock_params.h"
#include "rock_fixture.h"
#include "shared/build_noise.h"
#include "shared/curve_values.h"
#include "support/case_name.h"
#include "verdanix/shared/host_calls_held.h"
#include "verdanix/shared/pinned_digest.h"
#include "verdanix/tree/tree_digest.h"

namespace verdanix {
namespace {

struct DigestCase {
  const char* name;
  std::function<void(host::BaseContainer&)> prepare;
  std::uint64_t digest;
};

template <std::int32_t Subdivision>
void AtSubdivision(host::BaseContainer& data) {
  data.SetInt32(ROCK_RENDER_SUBDIVISION, Subdivision);
}

const DigestCase kCases[] = {
    {"DefaultAtSubdivisionTen", [](host::BaseContainer&) {}, 0x0b22243ebcb05e68ull},
    {"SubdivisionOne", AtSubdivision<1>, 0x36491c24a236ad4full},
    {"SubdivisionFifty", AtSubdivision<50>, 0x2a638f1635c60af6ull},
    {"EveryStepMoved",
     [](host::BaseContainer& data) {
       data.SetInt32(ROCK_RENDER_SUBDIVISION, 4);
       data.SetInt32(ROCK_SEED, 77);
       data.SetFloat(ROCK_TAPER, 0.4);
       data.SetFloat(ROCK_LEAN, 35.0);
       data.SetFloat(ROCK_LEAN_ANGLE, 60.0);
       data.SetFloat(ROCK_SHRINK, 3.0);
       data.SetFloat(ROCK_DETAIL_NOISE_OFFSET, 12.5);
       data.SetFloat(ROCK_DETAIL_RANGE_MIN, 0.2);
       data.SetFloat(ROCK_DETAIL_RANGE_MAX, 0.8);
       data.SetFloat(ROCK_DETAIL_SPLINE_START, 0.3);
       data.SetFloat(ROCK_DETAIL_OCTAVES, 2.5);
       data.SetFloat(ROCK_PROFILE_STRENGTH, 0.6);
       data.SetFloat(ROCK_Y_OFFSET, 7.0);
     },
     0xa9388161258bf914ull},
    {"ZeroNoiseSizes",
     [](host::BaseContainer& data) {
       data.SetInt32(ROCK_RENDER_SUBDIVISION, 2);
       data.SetFloat(ROCK_SHAPE_NOISE_SCALE, 0.0);
       data.SetFloat(ROCK_FINE_NOISE_SCALE, 0.0);
     },
     0x22915f237663c146ull},
};

void PrintTo(const DigestCase& c, std::ostream* os) { *os << c.name; }

class RockBuildDigest : public RockTest, public ::testing::WithParamInterface<DigestCase> {
 protected:
  // The digest of the case's rock; 0 when it builds no polygon object.
  std::uint64_t BuildDigest(const DigestCase& c) {
    c.prepare(rock->Data());
    if (!host::EvaluateDocument(*document)) return 0;
    const host::BaseObject* result = rock->GetCache();
    if (result == nullptr || result->GetType() != host::HOST_POLYGON_OBJECT) return 0;
    return DigestOf(*result);
  }
};

TEST_P(RockBuildDigest, MatchesThePinnedDigest) {
  const DigestCase& c = GetParam();
  const std::uint64_t digest = BuildDigest(c);
  testing::ExpectPinnedDigest(digest, c.digest, c.name);
}

// The real host samples its noise one point per call and evaluates its curves one x per call; the noise
// and curve seams then take their plain paths, which must build the same bytes as the stand-in's batched
// calls.
TEST_P(RockBuildDigest, MatchesThePinnedDigestWithOneValuePerHostCall) {
  const DigestCase& c = GetParam();
  const std::uint64_t digest = [&] {
    const testing::HostCallsHeld oneByOne(HostCalls::kOneValuePerCall, HostCalls::kOneValuePerCall);
    return BuildDigest(c);
  }();
  testing::ExpectPinnedDigest(digest, c.digest, c.name);
}

INSTANTIATE_TEST_SUITE_P(Rocks, RockBuildDigest, ::testing::ValuesIn(kCases), vxtest::CaseName());

}  // namespace
}  // namespace verdanix
