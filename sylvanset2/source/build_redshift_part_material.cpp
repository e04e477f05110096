#include <array>
#include <optional>

#include "plant_part_kind.h"
#include "redshift_materials.h"
#include "shrub_part_materials.h"

namespace sylvanset2 {
namespace {

// The material node's values and the bump scale by the kind of part.
struct RedshiftPartValues {
  std::optional<double> baseWeight;  // 10002
  double secondWeight;               // 10004, with the second-input flag
  double weightA;                    // 10006, with the weights flag
  double weightB;                    // 10007, with the weights flag
  double bumpScale;                  // the bump map's 10005
};

constexpr std::array<RedshiftPartValues, kPlantPartKindCount> kValues{{
    {std::nullopt, 1.0, 0.5, 0.4, 0.1},     // leaf
    {std::nullopt, 1.0, 0.5, 0.4, 0.05},    // grass1, blade
    {0.7, 0.5, 0.1, 0.5, 0.1},              // petal, branchPetal, filament
    {std::nullopt, 0.35, 0.35, 0.4, 0.05},  // other parts
}};

}  // namespace

void BuildRedshiftMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                           std::string bumpName, std::string partName, bool weights, bool secondInput,
                           std::string& outName) {
  const RedshiftPartValues& values = kValues[PlantPartRow(PlantPartKindOf(partName))];
  // Bark does not shine: no second-input weight and no first weight, whatever the part.
  const bool bark = IsBarkImage(imageName);
  const sylvanset::RedshiftLook look{.baseWeight = values.baseWeight,
                                     .secondWeight = bark ? 0.0 : values.secondWeight,
                                     .weightA = bark ? 0.0 : values.weightA,
                                     .weightB = values.weightB,
                                     .bump = sylvanset::BumpImage::Named(bumpName),
                                     .bumpScale = values.bumpScale,
                                     .updateMaterial = true};
  sylvanset::BuildRedshiftMaterials(object, count, imageName, alphaName, partName, weights, secondInput, look, outName);
}

}  // namespace sylvanset2
