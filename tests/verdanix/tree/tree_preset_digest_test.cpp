// Pins the exact output of every one of the 72 preset buttons' trees, and of a spread of them with the
// wind animated: the presets between them use nearly every option of the builder in many combinations, so
// a change that moves one bit of any preset's output (speed work especially) fails here by name.
// A deliberate change of output re-pins the digests it moves, and says why in its commit.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "host/document.h"
#include "host/evaluation.h"
#include "tree/tree_params.h"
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
    {0, 0x1ccc4268dc6a5897ull},  {1, 0x5a983d4e3a4b2d28ull},  {2, 0x6b3f2e5022ddb9a8ull},  {3, 0x1d7afaf489480a2bull},
    {4, 0x1446f5e323cd8c97ull},  {5, 0x8871271743a60457ull},  {6, 0x864a818f504cf0ceull},  {7, 0xb79393178fa84fa8ull},
    {8, 0x9c7ac90b4d483a63ull},  {9, 0xed15bb1e04ccf855ull},  {10, 0xf494632650b041c3ull}, {11, 0x2a9bde37a06082c4ull},
    {12, 0x2bbab9c763f681dcull}, {13, 0xb5751e97312b94c6ull}, {14, 0xcab2f65dc0efbf55ull}, {15, 0xe8389eaaeec0e804ull},
    {16, 0x1f28d5bc23910528ull}, {17, 0xa861fcbc36e48c02ull}, {18, 0xa46672ab89c92e26ull}, {19, 0xb4395e1081b078a6ull},
    {20, 0x060066c5e22ee767ull}, {21, 0xae3bb7ffd00e1765ull}, {22, 0x3c81b6a96019ec88ull}, {23, 0x868d7f078ac82d8eull},
    {24, 0x8ea1b220eb6c1661ull}, {25, 0xac7cff023d70b825ull}, {26, 0xbf41989ee4b0d3e6ull}, {27, 0x91accab83207d1efull},
    {28, 0xd78942045161b809ull}, {29, 0x42d005b6bfd2a540ull}, {30, 0xda7d9d7fd8f93077ull}, {31, 0xa85edeb44431e636ull},
    {32, 0x1d2bbe452ca5784bull}, {33, 0xfb2dbda941fcba5aull}, {34, 0x29c3451543faef62ull}, {35, 0x72010e558b643893ull},
    {36, 0x82586a912c39c7afull}, {37, 0x80f97b2f3407c620ull}, {38, 0x3371bb9567ed5e71ull}, {39, 0xddf7c0317501723eull},
    {40, 0xeee020720409881eull}, {41, 0x770a18dfe631c90eull}, {42, 0x76754af53ba57972ull}, {43, 0xc25d42b5b7ed2237ull},
    {44, 0xc5fb18e924ab7ac1ull}, {45, 0x81fd72e8daf2de4dull}, {46, 0x5395b6c667819ac5ull}, {47, 0xccff87cb937e392bull},
    {48, 0x689855991e02816dull}, {49, 0x8714b1777f0fbf4eull}, {50, 0xa6ca0ea603b4a7b2ull}, {51, 0xa9c7a35a3adee3caull},
    {52, 0x381967635b998df1ull}, {53, 0x428658e83a36a13bull}, {54, 0x38181bbd804b8ffbull}, {55, 0xfb71d69e2347f671ull},
    {56, 0xc5f7f78b16dda611ull}, {57, 0x41c74f32b00b6aeaull}, {58, 0xafe19e6c711991edull}, {59, 0xc94b0b2d0272feb6ull},
    {60, 0xab79bc8074516966ull}, {61, 0x667a1aa065a5da5full}, {62, 0x82d2122a07a01edeull}, {63, 0x8c10925c1da9c172ull},
    {64, 0xff70f659a1a73b99ull}, {65, 0x0bbf6dde5a315342ull}, {66, 0x1178afb77a7e2dd4ull}, {67, 0x339ea85af23194fbull},
    {68, 0xc44d960cfff44e15ull}, {69, 0xbb57b37ab6890cefull}, {70, 0xb6652732abb2e5dfull}, {71, 0x7af3b974066e7a4full},
};

// Wind animated, built at frames 0 and 1 (the wind carries state from frame to frame): every sixth preset,
// which covers palms, conifers, broadleaf and leafless trees.
const PresetDigest kWind[] = {
    {0, 0x668a00ff32f7d6d2ull},  {6, 0x72201ae1e0b4b150ull},  {12, 0xa5766071285d8eb2ull}, {18, 0x7c61ba6827277501ull},
    {24, 0x7edd88bcc2f91a5aull}, {30, 0x8d19960e68b46459ull}, {36, 0xc090bee656ea3f1bull}, {42, 0x476cdfc9b0c7f36dull},
    {48, 0x817a089dcab502ecull}, {54, 0xd93ac6553ee368b2ull}, {60, 0xd5ba0be4a920259eull}, {66, 0x84aae3ffb4c8d32eull},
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
    for (std::int32_t frame = 0; frame <= (windAnimated ? 1 : 0); ++frame) {
      document.SetTime(host::BaseTime::FromFrame(frame, 30));
      if (!host::EvaluateDocument(document)) return 0;
    }
    const host::BaseObject* result = tree->GetCache();
    return result == nullptr ? 0 : DigestOf(*result);
  }
};

class EveryPresetDigest : public PresetDigestFixture, public ::testing::WithParamInterface<PresetDigest> {};
class WindPresetDigest : public PresetDigestFixture, public ::testing::WithParamInterface<PresetDigest> {};

TEST_P(EveryPresetDigest, MatchesThePinnedDigest) {
  const PresetDigest& c = GetParam();
  const std::uint64_t digest = BuildDigest(c.preset, false);
  EXPECT_EQ(digest, c.digest) << TreePresetTestName(c.preset) << ": 0x" << std::hex << digest;
}

TEST_P(WindPresetDigest, MatchesThePinnedDigest) {
  const PresetDigest& c = GetParam();
  const std::uint64_t digest = BuildDigest(c.preset, true);
  EXPECT_EQ(digest, c.digest) << TreePresetTestName(c.preset) << ": 0x" << std::hex << digest;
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
