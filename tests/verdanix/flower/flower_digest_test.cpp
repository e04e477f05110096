// Pins the exact output of whole flower builds through the output pass: a 64-bit digest over the built
// object's points, polygons, UVW coordinates and part selections, for the default object, the five presets
// with the most geometry, a flower bed with every part on and the wind at frame 10, and a small grass field
// on a distribution object. Speed work on the flower builder, its noise, its arrays or the form its texture
// coordinates are held in cannot alter one bit of a result unnoticed. A deliberate change of output re-pins
// the digest it moves, and says why in its commit.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "flat_grid.h"
#include "flower/flower_params.h"
#include "flower/flower_preset_buttons.h"
#include "flower/presets/flower_preset.h"
#include "grass_field.h"
#include "host/document.h"
#include "host/noise.h"
#include "install.h"
#include "shapeworks_client.h"
#include "shared/bitmap_buttons.h"
#include "shared/build_noise.h"
#include "shared/curve_values.h"
#include "shared/repeated_uvw.h"
#include "support/case_name.h"
#include "verdanix/flower/flower_digest_fixture.h"
#include "verdanix/shared/host_calls_held.h"
#include "verdanix/shared/pinned_digest.h"
#include "verdanix/tree/tree_digest.h"

namespace verdanix {
namespace {

struct DigestCase {
  const char* name;
  // Sets the flower up after its defaults; answers the last frame to evaluate (frames 0 up to it are
  // evaluated in order, as the wind carries its time from frame to frame).
  std::function<std::int32_t(host::BaseDocument&, host::BaseObject&)> prepare;
  std::uint64_t digest;
};

std::int32_t Still(host::BaseDocument&, host::BaseObject&) { return 0; }

template <const char* Name>
std::int32_t Preset(host::BaseDocument&, host::BaseObject& flower) {
  for (const FlowerPresetButton& row : FlowerPresetButtons()) {
    if (PresetLabel(row.name) == Name) ApplyFlowerPreset(*row.values, flower);
  }
  return 0;
}

// Every part on, 40 plants on the disc, the wind animated: built at frames 0 to 10.
std::int32_t WindyFlowerBed(host::BaseDocument&, host::BaseObject& flower) {
  host::BaseContainer& data = flower.Data();
  data.SetInt32(FLOWER_STEM_PLANT_COUNT, 40);
  data.SetFloat(FLOWER_STEM_DISC_RADIUS, 5.0);
  for (std::int32_t part : {FLOWER_STEM_ENABLED, FLOWER_BLADE_ENABLED, FLOWER_LEAF_ENABLED, FLOWER_STIGMA_ENABLED,
                            FLOWER_FILAMENT_ENABLED, FLOWER_SEPAL_ENABLED, FLOWER_PETAL_ENABLED, FLOWER_BRANCH_ENABLED,
                            FLOWER_SUBBRANCH_ENABLED, FLOWER_BRANCH_LEAF_ENABLED, FLOWER_BRANCH_STIGMA_ENABLED,
                            FLOWER_BRANCH_FILAMENT_ENABLED, FLOWER_BRANCH_PETAL_ENABLED}) {
    data.SetBool(part, true);
  }
  data.SetInt32(FLOWER_SUBBRANCH_COUNT, 2);
  data.SetInt32(FLOWER_SUBBRANCH_PER_NODE, 1);
  data.SetBool(FLOWER_WIND_ANIMATE, true);
  return 10;
}

// 400 grass plants of 10 blades placed by count on a 20 x 20 grid.
std::int32_t GrassField(host::BaseDocument& document, host::BaseObject& flower) {
  host::BaseObject* ground = document.InsertObject(testing_support::FlatGrid(20, 2000.0));
  testing::SowGrassField(flower, *ground, 400);
  return 0;
}

constexpr char kCapitatus[] = "Capitatus";
constexpr char kHolcus[] = "Holcus";
constexpr char kLilyTurf[] = "Lily Turf";
constexpr char kCalluna[] = "Calluna";
constexpr char kFineFescues[] = "Fine Fescues";

const DigestCase kCases[] = {
    {"Default", Still, 0x531fab989cfb3373ull},
    {"Capitatus", Preset<kCapitatus>, 0xf180c6f59d1f7f69ull},
    {"Holcus", Preset<kHolcus>, 0x58dab76340dd1508ull},
    {"LilyTurf", Preset<kLilyTurf>, 0x02de3d12154de165ull},
    {"Calluna", Preset<kCalluna>, 0x24b0a1d67662a9cbull},
    {"FineFescues", Preset<kFineFescues>, 0x63965a96f426cf3cull},
    {"EveryPartWithWindAtFrameTen", WindyFlowerBed, 0xffe0fb992b67e2bbull},
    {"GrassFieldByCount", GrassField, 0xca8e2d765e5d10fdull},
};

void PrintTo(const DigestCase& c, std::ostream* os) { *os << c.name; }

class FlowerBuildDigest : public FlowerDigestFixture, public ::testing::WithParamInterface<DigestCase> {};

// The digest of the case's flower at its last frame, built frame after frame from 0; 0 when it built no
// polygon object (a failed assertion says so).
std::uint64_t BuildDigest(const DigestCase& c, std::unique_ptr<host::BaseObject> fresh) {
  host::BaseDocument document;
  document.SetFps(30);
  host::BaseObject* flower = document.InsertObject(std::move(fresh));
  const std::int32_t lastFrame = c.prepare(document, *flower);
  EXPECT_TRUE(PlayFrames(document, lastFrame)) << c.name;
  const host::BaseObject* result = flower->GetCache();
  EXPECT_NE(result, nullptr) << c.name;
  if (result == nullptr) return 0;
  EXPECT_EQ(result->GetType(), host::HOST_POLYGON_OBJECT) << c.name;
  return result->GetType() == host::HOST_POLYGON_OBJECT ? DigestOf(*result) : 0;
}

TEST_P(FlowerBuildDigest, MatchesThePinnedDigest) {
  const DigestCase& c = GetParam();
  const std::uint64_t digest = BuildDigest(c, NewFlower());
  testing::ExpectPinnedDigest(digest, c.digest, c.name);
}

// The real host samples its noise one point per call and evaluates a curve at one x per call; the
// builders' noise and curve seams then take their plain paths, which must build the same bytes as the
// stand-in's batched calls.
TEST_P(FlowerBuildDigest, MatchesThePinnedDigestWithOneValuePerHostCall) {
  const DigestCase& c = GetParam();
  const testing::HostCallsHeld oneByOne(HostCalls::kOneValuePerCall, HostCalls::kOneValuePerCall);
  const std::uint64_t digest = BuildDigest(c, NewFlower());
  testing::ExpectPinnedDigest(digest, c.digest, c.name);
}

// A host without the compact form of UVW tags gets one plain entry per polygon; the digest reads the
// entries, which must be the same bytes.
TEST_P(FlowerBuildDigest, MatchesThePinnedDigestWithPlainUvwTags) {
  const DigestCase& c = GetParam();
  SetHostUvwForm(HostUvwForm::kPlain);
  const std::uint64_t digest = BuildDigest(c, NewFlower());
  SetHostUvwForm(HostUvwForm::kCompact);
  testing::ExpectPinnedDigest(digest, c.digest, c.name);
}

INSTANTIATE_TEST_SUITE_P(Flowers, FlowerBuildDigest, ::testing::ValuesIn(kCases), vxtest::CaseName());

}  // namespace
}  // namespace verdanix
