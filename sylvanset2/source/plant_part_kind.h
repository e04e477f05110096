// How the shrub pack's material builders tell plant parts apart: some values depend on the kind of part a
// material is for, and bark images turn the shine down.
#pragma once

#include <cstddef>
#include <string_view>

namespace sylvanset2 {

// The kinds by the part name (compared exactly), in the order the builders' value tables list them:
// "leaf" and "l"; the grass blades "grass1" and "blade"; the petal-like "petal", "branchPetal" and
// "filament"; every other part name ("stem", "branch", "stigma", "sepal", "branchStigma", ...).
enum class PlantPartKind { kLeaf, kGrass, kPetal, kOther };
inline constexpr std::size_t kPlantPartKindCount = 4;

PlantPartKind PlantPartKindOf(std::string_view partName);
// The row of a builder's value table that has one row per kind, in the order above.
inline std::size_t PlantPartRow(PlantPartKind kind) { return static_cast<std::size_t>(kind); }
// An image whose name begins with "bark".
bool IsBarkImage(std::string_view imageName);

}  // namespace sylvanset2
