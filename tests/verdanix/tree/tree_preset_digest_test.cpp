// Pins the exact output of every one of the 72 preset buttons' trees, and of a spread of them with the
// wind animated: the presets between them use nearly every option of the builder in many combinations, so
// a change that moves one bit of any preset's output (speed work especially) fails here by name.
// A deliberate change of output re-pins the digests it moves, and says why in its commit.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "host/document.h"
#include "tree/tree_params.h"
#include "verdanix/shared/pinned_digest.h"
#include "verdanix/tree/tree_digest.h"
#include "verdanix/tree/tree_fixture.h"

namespace verdanix {
namespace {

struct PresetDigest {
  int preset;  // index into AllTreePresets()
  std::uint64_t digest;
};

// Every preset as its button leaves it, built at frame 0.
const PresetDigest kStill[] = {
    {0, 0x0069531f55105f68ull},  {1, 0xc3dba28d9bc0f4fcull},  {2, 0xf52eab72490a1087ull},  {3, 0x185abc21a8251f93ull},
    {4, 0x1a42be2a10bb3eacull},  {5, 0xdb948fdad8aa3c73ull},  {6, 0x0bc45087b1790e93ull},  {7, 0x014c30623fca6280ull},
    {8, 0x9c7ac90b4d483a63ull},  {9, 0x1b3e7fe0bf9c092bull},  {10, 0x838268ec4a28488dull}, {11, 0x10b66c272c0adc81ull},
    {12, 0xa702591edb8a79afull}, {13, 0x18ff4db04f988330ull}, {14, 0x4e3f6d9195970f50ull}, {15, 0x6b3aae744b1e63bdull},
    {16, 0xb9ce6e188da1c486ull}, {17, 0xda35fb6d55c9f07cull}, {18, 0x09cefc800dfbaef0ull}, {19, 0xf9042ba768454d53ull},
    {20, 0x5fcffb2e0e2d2278ull}, {21, 0xa8cbb9baabaad517ull}, {22, 0xcfa065570002f9f9ull}, {23, 0x33e0a7dfe808b096ull},
    {24, 0x765c3f49ffbacad1ull}, {25, 0x866e605ad61efa69ull}, {26, 0x78853bb050f4c020ull}, {27, 0xdacfd63c10ced62bull},
    {28, 0x4f9b6180738acf12ull}, {29, 0x670c4b6f532b1304ull}, {30, 0x13ff7a54fe354876ull}, {31, 0x1117d495a63cf85full},
    {32, 0x28d9070f0af2022bull}, {33, 0xeea5d687c694e4f1ull}, {34, 0x44912c7c1803cbb0ull}, {35, 0xf4afc6af6ce021e5ull},
    {36, 0x6d54cde6054a9e0dull}, {37, 0xf7f43073a4ab2a20ull}, {38, 0x8b91a42ace2d8742ull}, {39, 0xb36fd6af449489aaull},
    {40, 0xffb8eb2d64a6f905ull}, {41, 0xedf6f2ee3e6740e4ull}, {42, 0xdf65312a00836709ull}, {43, 0xc3d864276ace2c4full},
    {44, 0xe3ae42fddce011e4ull}, {45, 0xc46bbe573a082a25ull}, {46, 0x1809f635edbebb70ull}, {47, 0xb52e72a96d2a5052ull},
    {48, 0xad3f93dad640d820ull}, {49, 0x8714b1777f0fbf4eull}, {50, 0x5278a8564c222484ull}, {51, 0xf5c840d66d765d43ull},
    {52, 0x9b44643b0e33b8dfull}, {53, 0x7009f9f704582278ull}, {54, 0xbc6016f636e227f0ull}, {55, 0x2dc428169e80e1a9ull},
    {56, 0xbabe767578fb4e52ull}, {57, 0x3fe7cfcf4825c041ull}, {58, 0x51f01f76b4ef86f4ull}, {59, 0xfbb26c91e3a54c5dull},
    {60, 0xe1e9b5bc64c1d7a6ull}, {61, 0x9706b63d74a4d534ull}, {62, 0x5a7069a09fdcdf7full}, {63, 0xd6f0fe0af456d1baull},
    {64, 0x2bc5bc50e3e69f3eull}, {65, 0x37f4e7dfa49d4402ull}, {66, 0x7832df7730b0e81cull}, {67, 0x1b18707ad21aa109ull},
    {68, 0x1260be13dd0161e8ull}, {69, 0x60c30bc254fa602full}, {70, 0x5a5d1701ceef438cull}, {71, 0xf95f037a59bb2ee3ull},
};

// Wind animated, built at frames 0 and 1 (the wind carries state from frame to frame): every sixth preset,
// which covers palms, conifers, broadleaf and leafless trees.
const PresetDigest kWind[] = {
    {0, 0x569f766fa348ae40ull},  {6, 0x903b71b7cc499b41ull},  {12, 0xf5b8a764054a8181ull}, {18, 0x441f10ad9cbd9cfbull},
    {24, 0x198c5a24d39b587eull}, {30, 0xa25400869cc462cbull}, {36, 0xc181de8447ce74f5ull}, {42, 0xcfddd15c2b513735ull},
    {48, 0xb6039d842653d6edull}, {54, 0x43fb3f48b8955454ull}, {60, 0xab973a9e3d1a4d09ull}, {66, 0xe904ac50bcd81384ull},
};

void PrintTo(const PresetDigest& c, std::ostream* os) { *os << TreePresetTestName(c.preset); }

// Builds preset `preset` (with the wind animated, frames 0 and 1; else frame 0) and answers the digest of
// its result, or 0 when nothing was built.
class PresetDigestFixture : public TreeBuildFixture {
 protected:
  static std::uint64_t BuildDigest(int preset, bool windAnimated) {
    host::BaseDocument document;
    document.SetFps(30);
    host::BaseObject* tree = document.InsertObject(NewTree());
    AllTreePresets()[static_cast<std::size_t>(preset)].apply(Instance(*tree), *tree);
    if (windAnimated) tree->Data().SetBool(TREE_WIND_ANIMATE, true);
    return PlayFrames(document, windAnimated ? 1 : 0) ? OutputDigest(*tree) : 0;
  }
};

class EveryPresetDigest : public PresetDigestFixture, public ::testing::WithParamInterface<PresetDigest> {};
class WindPresetDigest : public PresetDigestFixture, public ::testing::WithParamInterface<PresetDigest> {};

TEST_P(EveryPresetDigest, MatchesThePinnedDigest) {
  const PresetDigest& c = GetParam();
  const std::uint64_t digest = BuildDigest(c.preset, false);
  testing::ExpectPinnedDigest(digest, c.digest, TreePresetTestName(c.preset));
}

TEST_P(WindPresetDigest, MatchesThePinnedDigest) {
  const PresetDigest& c = GetParam();
  const std::uint64_t digest = BuildDigest(c.preset, true);
  testing::ExpectPinnedDigest(digest, c.digest, TreePresetTestName(c.preset));
}

std::string CaseName(const ::testing::TestParamInfo<PresetDigest>& info) {
  return TreePresetTestName(info.param.preset);
}

INSTANTIATE_TEST_SUITE_P(Trees, EveryPresetDigest, ::testing::ValuesIn(kStill), CaseName);
INSTANTIATE_TEST_SUITE_P(Trees, WindPresetDigest, ::testing::ValuesIn(kWind), CaseName);

TEST(PresetDigestTable, CoversEveryPresetOnce) {
  ASSERT_EQ(std::size(kStill), AllTreePresets().size());
  for (std::size_t i = 0; i < std::size(kStill); ++i) EXPECT_EQ(kStill[i].preset, static_cast<int>(i));
}

}  // namespace
}  // namespace verdanix
