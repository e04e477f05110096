// Pins the exact output of every one of the 54 flower preset buttons' builds at frame 0: between them the
// presets use nearly every part and option of the flower builder (grass fields, stems with blades and
// leaves, heads of every kind, branches with sub-branches and their flowers), so a change that moves one
// bit of any preset's output (speed work especially) fails here by name. A deliberate change of output
// re-pins the digests it moves, and says why in its commit.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "flower/flower_preset_buttons.h"
#include "flower/presets/flower_preset.h"
#include "host/document.h"
#include "host/noise.h"
#include "install.h"
#include "shapeworks_client.h"
#include "shared/bitmap_buttons.h"
#include "verdanix/flower/flower_digest_fixture.h"
#include "verdanix/shared/pinned_digest.h"
#include "verdanix/tree/tree_digest.h"

namespace verdanix {
namespace {

struct PresetDigest {
  int number;  // the preset's button number: its place in FlowerPresetButtons() plus 1
  std::uint64_t digest;
};

const PresetDigest kEveryPreset[] = {
    {1, 0x93b2ddcbc09ca418ull},  {2, 0x6ad771d6224f7623ull},  {3, 0xfc32f387ec4227e3ull},  {4, 0x4b67f70be31c8b7aull},
    {5, 0xcc0ff602bc9c8790ull},  {6, 0x4495e7584f29477full},  {7, 0x63965a96f426cf3cull},  {8, 0x46a418869be4c121ull},
    {9, 0xe8f25646f4a6a826ull},  {10, 0x9c50880222be4b8full}, {11, 0x38e2c3a03d6bc876ull}, {12, 0x6cf06ca3aa6985edull},
    {13, 0x88097949215f5586ull}, {14, 0x9e75f7604785a5baull}, {15, 0x58dab76340dd1508ull}, {16, 0x81f2e19cba12c873ull},
    {17, 0x33fe223d5661d24bull}, {18, 0x54fcce6463827fb2ull}, {19, 0x7f5b98080506627bull}, {20, 0xa9fb9010bd2e5719ull},
    {21, 0x18ddabeea1e5d014ull}, {22, 0xeeae328413073616ull}, {23, 0xe62f23282e9ecdefull}, {24, 0x475672d1b736473eull},
    {25, 0xbbcb9bce860e73c5ull}, {26, 0x16daae6e0ccc6b5cull}, {27, 0xaf7baca4f7556eacull}, {28, 0x1d5940ff0c6b1979ull},
    {29, 0x006c44d0c1175007ull}, {30, 0xf180c6f59d1f7f69ull}, {31, 0x2879bbd548d912bbull}, {32, 0xc0ceef6ae2a6964full},
    {33, 0x50e7944aa27d782eull}, {34, 0xada0623cba79eebaull}, {35, 0x6dd06c99fc90b475ull}, {36, 0x97149d30c45681bbull},
    {37, 0xcbd0a9ca6df3c79cull}, {38, 0xea7bc54057f3a942ull}, {39, 0x30bb4c99319c354eull}, {40, 0x24b0a1d67662a9cbull},
    {41, 0x322fdade79d391b7ull}, {42, 0x60b05a87fcc8dc0eull}, {43, 0x920ff9d1a05ccb84ull}, {44, 0xfe15bdf596aafa1aull},
    {45, 0x802f51edca87c4c6ull}, {46, 0x03c0867f492ed5acull}, {47, 0x6c49b04d048a2333ull}, {48, 0x02de3d12154de165ull},
    {49, 0xf3ee50beda372c55ull}, {50, 0x195651dd4316b861ull}, {51, 0xf63894a8b403230full}, {52, 0x7c8da22726b70ccaull},
    {53, 0xfccb78bc7be3f73bull}, {54, 0x5174441c420decb5ull},
};

const FlowerPresetButton& PresetNumbered(int number) {
  return FlowerPresetButtons()[static_cast<std::size_t>(number - 1)];
}

std::string LabelOf(int number) { return PresetLabel(PresetNumbered(number).name); }

std::string CaseName(const ::testing::TestParamInfo<PresetDigest>& info) {
  std::string name = std::to_string(info.param.number) + "_";
  for (const char c : LabelOf(info.param.number)) {
    if (c != ' ') name += c;
  }
  return name;
}

void PrintTo(const PresetDigest& c, std::ostream* os) { *os << LabelOf(c.number); }

class EveryFlowerPresetDigest : public FlowerDigestFixture, public ::testing::WithParamInterface<PresetDigest> {};

TEST_P(EveryFlowerPresetDigest, MatchesThePinnedDigest) {
  const PresetDigest& c = GetParam();
  const std::string name = LabelOf(c.number);
  host::BaseDocument document;
  document.SetFps(30);
  host::BaseObject* flower = document.InsertObject(NewFlower());
  ApplyFlowerPreset(*PresetNumbered(c.number).values, *flower);
  ASSERT_TRUE(PlayFrames(document, 0)) << name;
  const host::BaseObject* result = flower->GetCache();
  ASSERT_NE(result, nullptr) << name;
  ASSERT_EQ(result->GetType(), host::HOST_POLYGON_OBJECT) << name;
  const std::uint64_t digest = DigestOf(*result);
  testing::ExpectPinnedDigest(digest, c.digest, name);
}

TEST(EveryFlowerPresetDigestTable, HoldsEveryPresetOnceInOrder) {
  ASSERT_EQ(std::size(kEveryPreset), FlowerPresetButtons().size());
  for (std::size_t i = 0; i < std::size(kEveryPreset); ++i) EXPECT_EQ(kEveryPreset[i].number, static_cast<int>(i) + 1);
}

INSTANTIATE_TEST_SUITE_P(Flowers, EveryFlowerPresetDigest, ::testing::ValuesIn(kEveryPreset), CaseName);

}  // namespace
}  // namespace verdanix
