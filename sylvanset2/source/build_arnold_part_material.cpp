#include <array>

#include "arnold_materials.h"
#include "plant_part_kind.h"
#include "shrub_part_materials.h"

namespace sylvanset2 {
namespace {

// The surface's values and the bump height by the kind of part.
struct ArnoldPartValues {
  double secondWeight;  // 639969601, with the second-input flag
  double weightA;       // 1046994997, with the weights flag
  double weightB;       // 1876347704, with the weights flag
  double bumpHeight;    // 149592681
};

constexpr std::array<ArnoldPartValues, kPlantPartKindCount> kValues{{
    {1.0, 0.5, 0.4, 0.2},    // leaf
    {1.0, 0.5, 0.4, 0.02},   // grass1, blade
    {0.5, 0.1, 0.5, 0.1},    // petal, branchPetal, filament
    {0.4, 0.35, 0.4, 0.02},  // other parts
}};

}  // namespace

void BuildArnoldMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                         std::string bumpName, std::string partName, bool weights, bool secondInput,
                         std::string& outName) {
  const ArnoldPartValues& values = kValues[PlantPartRow(PlantPartKindOf(partName))];
  // Bark does not shine: no second-input weight and no first weight, whatever the part.
  const bool bark = IsBarkImage(imageName);
  const sylvanset::ArnoldLook look{.secondInput = 676401187,
                                   .secondWeightParameter = 639969601,
                                   .secondWeight = bark ? 0.0 : values.secondWeight,
                                   .secondInputWhite = true,
                                   .weightA = bark ? 0.0 : values.weightA,
                                   .weightB = values.weightB,
                                   .bump = sylvanset::BumpImage::Named(bumpName),
                                   .bumpHeight = values.bumpHeight,
                                   .portBeforeType = true,
                                   .updateMaterial = true};
  sylvanset::BuildArnoldMaterials(object, count, imageName, alphaName, partName, weights, secondInput, look, outName);
}

}  // namespace sylvanset2
