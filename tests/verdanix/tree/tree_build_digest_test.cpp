// Pins the exact output of whole tree builds: a 64-bit digest over every built object's name, matrix,
// points, polygons, UVW coordinates and polygon selections, for trees that between them run every phase
// of the builder and the output pass. A change that moves one bit of one coordinate changes a digest, so
// speed work on the builder, the function table, the noise or the host's arrays cannot alter a result
// unnoticed. A deliberate change of output re-pins the digest it moves, and says why in its commit.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/document.h"
#include "host/inexclude.h"
#include "shared/build_noise.h"
#include "support/case_name.h"
#include "tree/tree_default_preset.h"
#include "tree/tree_params.h"
#include "verdanix/shared/host_calls_held.h"
#include "verdanix/shared/pinned_digest.h"
#include "verdanix/tree/tree_digest.h"
#include "verdanix/tree/tree_fixture.h"

namespace verdanix {
namespace {

// A small polygon object (a unit quad) to copy as an attachment or fruit.
host::BaseObject* AddQuad(host::BaseDocument& document, const std::string& name) {
  auto quad = host::PolygonObject::Alloc(4, 1);
  quad->SetName(name);
  quad->Points() = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  quad->Polygons()[0] = {0, 1, 2, 3};
  return document.InsertObject(std::move(quad));
}

void SetList(host::BaseObject& tree, std::int32_t id, const std::vector<host::BaseObject*>& entries) {
  host::InExcludeData list;
  for (host::BaseObject* entry : entries) list.Append(entry->AsLink());
  tree.Data().SetCustomData(id, list);
}

// Every attachment block and the fruits switched on, with random rotations and scales so that the
// seeded placement draws are all used.
void AttachEverything(host::BaseDocument& document, host::BaseObject& tree) {
  host::BaseContainer& data = tree.Data();
  SetList(tree, TREE_ATTACH_A_OBJECTS, {AddQuad(document, "Moss"), AddQuad(document, "Lichen")});
  SetList(tree, TREE_ATTACH_B_OBJECTS, {AddQuad(document, "Root")});
  SetList(tree, TREE_FRUIT_OBJECTS, {AddQuad(document, "Fruit"), AddQuad(document, "Seed")});
  data.SetLink(TREE_ATTACH_TOP_OBJECT, AddQuad(document, "Nest")->AsLink());
  data.SetLink(TREE_ATTACH_TRUNK_OBJECT, AddQuad(document, "Sign")->AsLink());
  for (std::int32_t id :
       {TREE_ATTACH_A_ON, TREE_ATTACH_B_ON, TREE_ATTACH_TOP_ON, TREE_ATTACH_TRUNK_ON, TREE_FRUITS_ON}) {
    data.SetBool(id, true);
  }
  data.SetFloat(TREE_ATTACH_A_SCALE_RANDOM, 0.4);
  data.SetVector(TREE_ATTACH_A_ROTATION_RANDOM, {10.0, 20.0, 30.0});
  data.SetFloat(TREE_ATTACH_B_SCALE_RANDOM, 0.3);
  data.SetVector(TREE_ATTACH_B_ROTATION_RANDOM, {5.0, 15.0, 25.0});
  data.SetInt32(TREE_ATTACH_TRUNK_POINT, 3);
  data.SetInt32(TREE_ATTACH_TOP_POINT, 2);
  data.SetFloat(TREE_FRUIT_COUNT, 40.0);
  data.SetFloat(TREE_FRUIT_SCALE_RANDOM, 0.5);
  data.SetVector(TREE_FRUIT_ROTATION_RANDOM, {30.0, 60.0, 90.0});
}

struct DigestCase {
  const char* name;
  // Sets the tree up after the default preset; answers the last frame to evaluate (frames 0 up to it
  // are evaluated in order, as wind state carries from frame to frame).
  std::function<std::int32_t(host::BaseDocument&, Verdanix*, host::BaseObject&)> prepare;
  std::uint64_t digest;
};

std::int32_t Still(host::BaseDocument&, Verdanix*, host::BaseObject&) { return 0; }

template <const char* Species>
std::int32_t Preset(host::BaseDocument&, Verdanix* instance, host::BaseObject& tree) {
  ApplySpecies(Species, instance, tree);
  return 0;
}

constexpr char kCoconutPalm[] = "Coconut Palm";
constexpr char kBlueSpruce[] = "Blue Spruce";
constexpr char kPeach[] = "Peach";
constexpr char kMaple[] = "Maple";

const DigestCase kCases[] = {
    {"DefaultTree", Still, 0x0069531f55105f68ull},
    {"PalmCoconut", Preset<kCoconutPalm>, 0x6b3aae744b1e63bdull},
    {"ConiferBlueSpruce", Preset<kBlueSpruce>, 0xa702591edb8a79afull},
    {"LeafHeavyPeach", Preset<kPeach>, 0xedf6f2ee3e6740e4ull},
    {"EightLevelsMaple", Preset<kMaple>, 0xeea5d687c694e4f1ull},
    {"AttachmentsAndFruitsLemon",
     [](host::BaseDocument& document, Verdanix* instance, host::BaseObject& tree) {
       ApplySpecies("Lemon", instance, tree);
       AttachEverything(document, tree);
       return 0;
     },
     0x81cf8f7854cb14d5ull},
    {"WindAnimatedAtFrameTen",
     [](host::BaseDocument&, Verdanix*, host::BaseObject& tree) {
       tree.Data().SetBool(TREE_WIND_ANIMATE, true);
       return 10;
     },
     0x53b2fcbb6bea272bull},
};

// Test names carry the case; the digest itself is printed on a mismatch.
void PrintTo(const DigestCase& c, std::ostream* os) { *os << c.name; }

class TreeBuildDigest : public TreeBuildFixture, public ::testing::WithParamInterface<DigestCase> {
 protected:
  // The digest of the case's tree after its frames are evaluated in order; 0 when an evaluation fails.
  static std::uint64_t BuildDigest(const DigestCase& c) {
    host::BaseDocument document;
    document.SetFps(30);
    host::BaseObject* tree = document.InsertObject(NewTree());
    const std::int32_t lastFrame = c.prepare(document, Instance(*tree), *tree);
    return PlayFrames(document, lastFrame) ? OutputDigest(*tree) : 0;
  }
};

TEST_P(TreeBuildDigest, MatchesThePinnedDigest) {
  const DigestCase& c = GetParam();
  const std::uint64_t digest = BuildDigest(c);
  testing::ExpectPinnedDigest(digest, c.digest, c.name);
}

// The real host samples its noise one point per call; the builders' noise seam then takes its plain path,
// which must build the same bytes as the stand-in's batched calls.
TEST_P(TreeBuildDigest, MatchesThePinnedDigestWithPerSampleNoiseCalls) {
  const DigestCase& c = GetParam();
  const testing::HostCallsHeld perSample(HostCalls::kOneValuePerCall);
  const std::uint64_t digest = BuildDigest(c);
  testing::ExpectPinnedDigest(digest, c.digest, c.name);
}

INSTANTIATE_TEST_SUITE_P(Trees, TreeBuildDigest, ::testing::ValuesIn(kCases), vxtest::CaseName());

}  // namespace
}  // namespace verdanix
