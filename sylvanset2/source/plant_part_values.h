// What the shrub pack's material builders choose by the plant part and the image: the kind of a part
// name, whether an image is bark, and the standard and Octane values of each kind.
#pragma once

#include <string_view>

namespace sylvanset2 {

// "leaf" and "l"; the grass blades "grass1" and "blade"; the petal-like "petal", "branchPetal" and
// "filament"; every other part name.
enum class PlantPartKind { kLeaf, kGrass, kPetal, kOther };

PlantPartKind PlantPartKindOf(std::string_view partName);
// An image whose name begins with "bark".
bool IsBarkImage(std::string_view imageName);

struct PlantPartValues {
  double standardBump;        // 1009
  double standardReflection;  // 32960 (0.0 for a bark image)
  double octaneGlossy2523;    // (0.0 for a bark image)
  double octaneGlossy2532;
};

const PlantPartValues& PlantPartValuesOf(PlantPartKind kind);

}  // namespace sylvanset2
