// Pins the exact output of every one of the 54 flower preset buttons' builds at frame 0: between them the
// presets use nearly every part and option of the flower builder (grass fields, stems with blades and
// leaves, heads of every kind, branches with sub-branches and their flowers), so a change that moves one
// bit of any preset's output (speed work especially) fails here by name. A deliberate change of output
// re-pins the digests it moves, and says why in its commit.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "grass/presets/flower_presets.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/noise.h"
#include "install.h"
#include "shapeworks_client.h"
#include "verdanix/grass/flower_fixture.h"
#include "verdanix/tree/tree_digest.h"

namespace verdanix {
namespace {

struct PresetDigest {
  int number;  // the preset's button number: its place in FlowerPresetList() plus 1
  std::uint64_t digest;
};

const PresetDigest kEveryPreset[] = {
    {1, 0xa289eb1717905f7aull},  {2, 0x9cbc4a2531ff59a6ull},  {3, 0x4685e7dc58de30c7ull},  {4, 0x538d60faac9fc023ull},
    {5, 0xc6e4bffedb15c18aull},  {6, 0xe534c32282fccc48ull},  {7, 0xda5b373173567444ull},  {8, 0x76c46efe85f98232ull},
    {9, 0x12063305626d7a0full},  {10, 0xb907862eb4822bfdull}, {11, 0x861cd2d401f599f6ull}, {12, 0xadd3cd0ccf55dc9bull},
    {13, 0x88225c5cd04ceb46ull}, {14, 0x01df3e9de3cd5705ull}, {15, 0x88976a0359fb2fa2ull}, {16, 0x3fd1e9e63bccf129ull},
    {17, 0x8ade637d4ccfb069ull}, {18, 0x8a3524fb7b3e2146ull}, {19, 0x07f11b4079111f64ull}, {20, 0x6b64a3c65b3b7ea8ull},
    {21, 0x4b603e59ea069936ull}, {22, 0xaedfc4e623fa614dull}, {23, 0x99f271f5aa41b505ull}, {24, 0x422cd151274c1080ull},
    {25, 0xbf9f1076e261d914ull}, {26, 0xbf1aee97f2be2bd6ull}, {27, 0x10012680ab480ae3ull}, {28, 0xdb07451874cae407ull},
    {29, 0x78fb61474073ec36ull}, {30, 0xe5964db81124840bull}, {31, 0xd3da3fb8cd6402faull}, {32, 0xc89cf759a71a674cull},
    {33, 0x6eaef91a54dd407cull}, {34, 0x541920e14e5c5d98ull}, {35, 0xab3571c1672f5953ull}, {36, 0x0bb6a07deb3d612dull},
    {37, 0x499e5d668030c7baull}, {38, 0xcf8c53f7a750e56aull}, {39, 0x858795e1239540e9ull}, {40, 0x49f520fc62d44168ull},
    {41, 0x79c680469aaf451bull}, {42, 0x3106f3e6f9e518abull}, {43, 0x9b8ebf7e5b7425cfull}, {44, 0x36679f31dd78798dull},
    {45, 0xd19ec1536a1d448bull}, {46, 0x5dd68203b9278907ull}, {47, 0x8d720104fb9af141ull}, {48, 0xec6aa3e1905b2308ull},
    {49, 0x7a8b73aada4ff886ull}, {50, 0x5fa671842f20d709ull}, {51, 0xa6bb9fbee08894c7ull}, {52, 0x6c299543265ed820ull},
    {53, 0x302f5c5f44fe33b9ull}, {54, 0xa1f7cfe11810141cull},
};

const FlowerPresetEntry& PresetNumbered(int number) { return FlowerPresetList()[static_cast<std::size_t>(number - 1)]; }

std::string CaseName(const ::testing::TestParamInfo<PresetDigest>& info) {
  std::string name = std::to_string(info.param.number) + "_";
  for (const char c : std::string(PresetNumbered(info.param.number).name)) {
    if (c != ' ') name += c;
  }
  return name;
}

void PrintTo(const PresetDigest& c, std::ostream* os) { *os << PresetNumbered(c.number).name; }

class EveryFlowerPresetDigest : public FlowerFixture, public ::testing::WithParamInterface<PresetDigest> {
 protected:
  void SetUp() override {
    FlowerFixture::SetUp();
    shapeworks::testing::ForgetShapeworksTable();
    ASSERT_TRUE(shapeworks::InstallShapeworks());
    host::SetNoiseLibraryAvailable(true);
  }
  void TearDown() override {
    shapeworks::testing::ForgetShapeworksTable();
    FlowerFixture::TearDown();
  }
};

TEST_P(EveryFlowerPresetDigest, MatchesThePinnedDigest) {
  const PresetDigest& c = GetParam();
  const char* name = PresetNumbered(c.number).name;
  host::BaseDocument document;
  document.SetFps(30);
  host::BaseObject* flower = document.InsertObject(NewFlower());
  PresetNumbered(c.number).apply(nullptr, *flower);
  document.SetTime(host::BaseTime::FromFrame(0, 30));
  ASSERT_TRUE(host::EvaluateDocument(document)) << name;
  const host::BaseObject* result = flower->GetCache();
  ASSERT_NE(result, nullptr) << name;
  ASSERT_EQ(result->GetType(), host::HOST_POLYGON_OBJECT) << name;
  const std::uint64_t digest = DigestOf(*result);
  EXPECT_EQ(digest, c.digest) << name << ": 0x" << std::hex << digest;
}

TEST(EveryFlowerPresetDigestTable, HoldsEveryPresetOnceInOrder) {
  ASSERT_EQ(std::size(kEveryPreset), FlowerPresetList().size());
  for (std::size_t i = 0; i < std::size(kEveryPreset); ++i) EXPECT_EQ(kEveryPreset[i].number, static_cast<int>(i) + 1);
}

INSTANTIATE_TEST_SUITE_P(Flowers, EveryFlowerPresetDigest, ::testing::ValuesIn(kEveryPreset), CaseName);

}  // namespace
}  // namespace verdanix
