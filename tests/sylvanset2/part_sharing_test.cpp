// Which parts share a material, for the presets whose textures repeat and for made-up texture sets that
// reach the rules no preset reaches.
#include "part_sharing.h"

#include <gtest/gtest.h>

#include <vector>

namespace sylvanset2 {
namespace {

SharingFlags On(const std::vector<SharingFlag>& on) {
  SharingFlags flags{};
  for (SharingFlag flag : on) flags[flag] = true;
  return flags;
}

// Texture names by part: grass1, stem, branch, leaf, blade, stigma, branchStigma, petal, branchPetal,
// filament, sepal; the leaf's alpha and bump do not matter here.
ShrubTextureNames Names(std::vector<std::string> parts) {
  ShrubTextureNames names{};
  for (std::size_t i = 0; i < parts.size(); ++i) names[i] = parts[i];
  return names;
}

TEST(PartSharing, PresetsWithRepeatedTextures) {
  struct Case {
    std::int32_t index;
    std::vector<SharingFlag> on;
  };
  const Case cases[] = {
      // Filament and stigma both "petal-25", sepal and stem both "grass-222".
      {115,
       {kStemOwn, kBranchUsesGrass1, kLeafOwn, kBladeUsesGrass1, kSepalUsesStem, kBranchStigmaUsesBranchPetal,
        kFilamentUsesStigma}},
      // Filament "petal-25" equals branchStigma while stigma is empty.
      {130,
       {kStemOwn, kBranchUsesStem, kLeafOwn, kBladeUsesGrass1, kSepalOwn, kBranchStigmaOwn,
        kFilamentUsesBranchStigma}},
      // Filament and branchPetal both "petal-37".
      {145,
       {kStemOwn, kBranchOwn, kLeafOwn, kBladeUsesGrass1, kSepalOwn, kBranchStigmaOwn, kFilamentUsesBranchPetal}},
      // BranchStigma and branchPetal both "petal-33".
      {101,
       {kStemOwn, kBranchOwn, kLeafOwn, kBladeUsesGrass1, kSepalOwn, kBranchStigmaUsesBranchPetal,
        kFilamentUsesStigma}},
      // Stem, branch and blade all "grass-125"; no leaf.
      {120,
       {kStemOwn, kBranchUsesStem, kLeafUsesGrass1, kBladeUsesStem, kSepalOwn, kBranchStigmaOwn,
        kFilamentUsesStigma}},
      {125, {kStemOwn, kBranchUsesStem, kLeafUsesGrass1, kBladeUsesStem, kSepalOwn, kBranchStigmaOwn, kFilamentOwn}},
      // The one preset with a grass1 texture.
      {110,
       {kStemOwn, kBranchOwn, kLeafOwn, kBladeOwn, kSepalOwn, kBranchStigmaUsesBranchPetal, kFilamentUsesStigma}},
  };
  for (const Case& c : cases) EXPECT_EQ(ComputeSharingFlags(ShrubTexturesByIndex(c.index)), On(c.on)) << c.index;
}

TEST(PartSharing, RulesNoPresetReaches) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::vector<SharingFlag> on;
  };
  const Case cases[] = {
      {"no textures at all",
       {},
       {kBranchUsesGrass1, kLeafUsesGrass1, kBladeUsesGrass1, kSepalUsesStem, kBranchStigmaUsesBranchPetal,
        kFilamentUsesStigma}},
      {"stem, leaf and blade share grass1's",
       {"g", "g", "b", "g", "g"},
       {kBranchOwn, kLeafUsesGrass1, kBladeUsesGrass1, kSepalOwn, kBranchStigmaUsesBranchPetal,
        kFilamentUsesStigma}},
      {"leaf and blade share the stem's",
       {"g", "s", "b", "s", "s"},
       {kStemOwn, kBranchOwn, kLeafUsesStem, kBladeUsesStem, kSepalOwn, kBranchStigmaUsesBranchPetal,
        kFilamentUsesStigma}},
      {"the blade shares the leaf's",
       {"g", "s", "b", "l", "l"},
       {kStemOwn, kBranchOwn, kLeafOwn, kBladeUsesLeaf, kSepalOwn, kBranchStigmaUsesBranchPetal,
        kFilamentUsesStigma}},
      {"branch like grass1 and stem takes grass1's; the empty blade is the empty leaf's",
       {"g", "g", "g"},
       {kBranchUsesGrass1, kLeafOwn, kBladeUsesLeaf, kSepalOwn, kBranchStigmaUsesBranchPetal,
        kFilamentUsesStigma}},
      {"filament like stigma and branchStigma takes stigma's",
       {"", "", "", "", "", "p", "p", "", "q", "p", ""},
       {kBranchUsesGrass1, kLeafUsesGrass1, kBladeUsesGrass1, kSepalUsesStem, kBranchStigmaOwn,
        kFilamentUsesStigma}},
  };
  for (const Case& c : cases) EXPECT_EQ(ComputeSharingFlags(Names(c.names)), On(c.on)) << c.what;
}

TEST(PartSharing, EveryPresetTurnsOnOneFlagPerPart) {
  const std::vector<std::vector<SharingFlag>> groups = {
      {kBranchOwn, kBranchUsesGrass1, kBranchUsesStem},
      {kLeafOwn, kLeafUsesGrass1, kLeafUsesStem},
      {kBladeOwn, kBladeUsesGrass1, kBladeUsesStem, kBladeUsesLeaf},
      {kSepalOwn, kSepalUsesStem},
      {kBranchStigmaOwn, kBranchStigmaUsesBranchPetal},
      {kFilamentOwn, kFilamentUsesStigma, kFilamentUsesBranchStigma, kFilamentUsesBranchPetal},
  };
  for (std::int32_t index = 101; index <= 151; ++index) {
    const SharingFlags flags = ComputeSharingFlags(ShrubTexturesByIndex(index));
    for (const auto& group : groups) {
      std::int32_t on = 0;
      for (SharingFlag flag : group) on += flags[flag] ? 1 : 0;
      EXPECT_EQ(on, 1) << index << " group of flag " << group.front();
    }
  }
}

}  // namespace
}  // namespace sylvanset2
