// Which plant parts share a material: parts with the same texture reuse the material of an earlier part
// instead of getting one of their own. Nineteen flags; within each part's group exactly one is on.
// grass1, stigma, petal and branchPetal always get their own material and have no flag.
#pragma once

#include <array>
#include <cstddef>

#include "shrub_preset_table.h"

namespace sylvanset2 {

enum SharingFlag : std::size_t {
  kStemOwn,
  kBranchOwn,
  kBranchUsesGrass1,
  kBranchUsesStem,
  kLeafOwn,
  kLeafUsesGrass1,
  kLeafUsesStem,
  kBladeOwn,
  kBladeUsesGrass1,
  kBladeUsesStem,
  kBladeUsesLeaf,
  kSepalOwn,
  kSepalUsesStem,
  kBranchStigmaOwn,
  kBranchStigmaUsesBranchPetal,
  kFilamentOwn,
  kFilamentUsesStigma,
  kFilamentUsesBranchStigma,
  kFilamentUsesBranchPetal,
  kSharingFlagCount,
};
using SharingFlags = std::array<bool, kSharingFlagCount>;

// The flags of a preset's texture names. Equal texts are the same texture, two empty ones included; the
// stem shares grass1's material by having its own-material flag off.
SharingFlags ComputeSharingFlags(const ShrubTextureNames& textures);

}  // namespace sylvanset2
