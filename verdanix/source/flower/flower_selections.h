// The polygon selection tags of a flower output: one per plant part, cut from the object's polygon range
// run by run in part order, and the grass range split per plant into "grass1" and "grass2".
#pragma once

#include <array>
#include <cstdint>

#include "host/objects.h"
#include "host/selection_tag.h"

namespace verdanix {

// The slots of the selections, in the order the generator keeps them.
enum class FlowerSelection : std::uint8_t {
  kGrass1,
  kGrass2,
  kStem,
  kBlade,
  kLeaf,
  kStigma,
  kSepal,
  kPetal,
  kBranch,
  kBranchStigma,
  kBranchPetal,
  kFilament,
};
inline constexpr int kFlowerSelectionSlots = 12;
using FlowerSelectionTags = std::array<host::SelectionTag*, kFlowerSelectionSlots>;

// The polygons of each part in the built object, in its polygon order.
struct FlowerPolygonRuns {
  std::int64_t grass = 0;
  std::int64_t stem = 0;
  std::int64_t blade = 0;
  std::int64_t leaf = 0;
  std::int64_t stigma = 0;
  std::int64_t filament = 0;
  std::int64_t sepal = 0;
  std::int64_t petal = 0;
  std::int64_t branch = 0;  // branches and sub-branches
  std::int64_t branchLeaf = 0;
  std::int64_t branchStigma = 0;
  std::int64_t branchFilament = 0;
  std::int64_t branchPetal = 0;
};

// How the grass range divides among the grass plants and between the two grass selections.
struct GrassSplit {
  std::int32_t mode = 0;  // 2 splits each plant's blades between "grass1" and "grass2"
  double share = 0.0;     // of "grass1"; held to [0, 1]
  std::int32_t blades = 0;
  std::int32_t segments = 0;
  std::int32_t widthSegments = 0;
  std::int32_t plants = 1;
};
inline constexpr std::int32_t kGrassSplitMode = 2;

// The blade counts of "grass1" and "grass2" per plant.
struct GrassShares {
  std::int64_t first = 0;
  std::int64_t second = 0;
};
GrassShares SplitGrass(const GrassSplit& split);

// Makes the selection tags on `output` (each inserted first, so they end up in the reverse order of
// making) and answers them by slot; slots of tags not made are empty. No index reaches past the
// object's polygons.
FlowerSelectionTags MakeFlowerSelections(host::PolygonObject& output, const FlowerPolygonRuns& runs,
                                         const GrassSplit& split);

}  // namespace verdanix
