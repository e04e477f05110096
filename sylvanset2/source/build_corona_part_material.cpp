#include <array>

#include "corona_materials.h"
#include "plant_part_kind.h"
#include "shrub_part_materials.h"

namespace sylvanset2 {
namespace {

// The material's values by the kind of part.
struct CoronaPartValues {
  double weight4511;    // with the weights flag
  double weight4502;    // with the weights flag
  double bumpStrength;  // 4850
};

constexpr std::array<CoronaPartValues, kPlantPartKindCount> kValues{{
    {0.4, 0.5, 0.2},   // leaf
    {0.4, 0.5, 0.1},   // grass1, blade
    {0.5, 0.1, 0.1},   // petal, branchPetal, filament
    {0.4, 0.35, 0.1},  // other parts
}};

}  // namespace

void BuildCoronaMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                         std::string bumpName, std::string partName, bool weights, bool secondInput,
                         std::string& outName) {
  const CoronaPartValues& values = kValues[PlantPartRow(PlantPartKindOf(partName))];
  // Bark does not shine: no second input and no 4502 weight, whatever the part.
  const bool bark = IsBarkImage(imageName);
  const sylvanset::CoronaLook look{.secondInputUsed = !bark,
                                   .weight4511 = values.weight4511,
                                   .weight4502 = bark ? 0.0 : values.weight4502,
                                   .bump = sylvanset::BumpImage::Named(bumpName),
                                   .bumpStrength = values.bumpStrength,
                                   .updateMaterial = true};
  sylvanset::BuildCoronaMaterials(object, count, imageName, alphaName, partName, weights, secondInput, look, outName);
}

}  // namespace sylvanset2
