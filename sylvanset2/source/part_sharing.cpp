#include "part_sharing.h"

#include <initializer_list>

namespace sylvanset2 {
namespace {

struct Choice {
  bool when;
  SharingFlag flag;
};

// Turns on the flag of the first choice that holds, or the own-material flag when none does.
void Choose(SharingFlags& flags, std::initializer_list<Choice> choices, SharingFlag own) {
  for (const Choice& choice : choices) {
    if (choice.when) {
      flags[choice.flag] = true;
      return;
    }
  }
  flags[own] = true;
}

}  // namespace

SharingFlags ComputeSharingFlags(const ShrubTextureNames& textures) {
  const std::string& grass1 = textures[kGrass1Texture];
  const std::string& stem = textures[kStemTexture];
  const std::string& branch = textures[kBranchTexture];
  const std::string& leaf = textures[kLeafTexture];
  const std::string& blade = textures[kBladeTexture];
  const std::string& stigma = textures[kStigmaTexture];
  const std::string& branchStigma = textures[kBranchStigmaTexture];
  const std::string& branchPetal = textures[kBranchPetalTexture];
  const std::string& filament = textures[kFilamentTexture];
  const std::string& sepal = textures[kSepalTexture];
  // A part shares the stem's material only when the stem has a material of its own.
  const bool stemOwn = stem != grass1;
  // ... and the leaf's only when the leaf's is its own.
  const bool leafOwn = leaf != stem && leaf != grass1;

  SharingFlags flags{};
  flags[kStemOwn] = stemOwn;
  Choose(flags, {{branch == grass1, kBranchUsesGrass1}, {branch == stem, kBranchUsesStem}}, kBranchOwn);
  Choose(flags, {{leaf == grass1, kLeafUsesGrass1}, {leaf == stem && stemOwn, kLeafUsesStem}}, kLeafOwn);
  Choose(flags,
         {{blade == grass1, kBladeUsesGrass1},
          {blade == stem && stemOwn, kBladeUsesStem},
          {blade == leaf && leafOwn, kBladeUsesLeaf}},
         kBladeOwn);
  Choose(flags, {{sepal == stem, kSepalUsesStem}}, kSepalOwn);
  Choose(flags, {{branchStigma == branchPetal, kBranchStigmaUsesBranchPetal}}, kBranchStigmaOwn);
  Choose(flags,
         {{filament == stigma, kFilamentUsesStigma},
          {filament == branchStigma && stigma != branchStigma, kFilamentUsesBranchStigma},
          {filament == branchPetal, kFilamentUsesBranchPetal}},
         kFilamentOwn);
  return flags;
}

}  // namespace sylvanset2
