// How the shrub pack's material builders tell plant parts apart: some values depend on the kind of part a
// material is for, and bark images turn the shine down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sylvanset2 {

// The kinds by the part name (compared exactly), in the order the builders' value tables list them.
enum class PlantPartKind : std::uint8_t {
  kLeaf,   // "leaf", "l"
  kBlade,  // "grass1", "blade": valued like leaves, but bump and naming differ
  kPetal,  // "petal", "branchPetal", "filament"
  kOther,  // every other name: "stem", "branch", "stigma", "sepal", "branchStigma", ...
};
inline constexpr std::size_t kPlantPartKindCount = 4;

PlantPartKind PlantPartKindOf(const std::string& partName);
// The row of a builder's value table (one row per kind, in the order above).
inline std::size_t KindRow(PlantPartKind kind) { return static_cast<std::size_t>(kind); }
// True when the image name begins with "bark".
bool IsBarkImage(const std::string& imageName);

}  // namespace sylvanset2
