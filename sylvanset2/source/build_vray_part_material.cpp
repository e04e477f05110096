#include <array>

#include "plant_part_kind.h"
#include "shrub_part_materials.h"
#include "vray_materials.h"

namespace sylvanset2 {
namespace {

// The material's values by the kind of part.
struct VRayPartValues {
  double weight;      // 451657623, with the weights flag
  double bumpAmount;  // 959928724, with a bump image
};

constexpr std::array<VRayPartValues, kPlantPartKindCount> kValues{{
    {0.7, 0.15},  // leaf
    {0.7, 0.05},  // grass1, blade
    {0.5, 0.1},   // petal, branchPetal, filament
    {0.7, 0.05},  // other parts
}};

constexpr host::Vector kWeightColour{0.6, 0.6, 0.6};

}  // namespace

void BuildVRayMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                       std::string bumpName, std::string partName, bool weights, bool secondInput,
                       std::string& outName) {
  const VRayPartValues& values = kValues[PlantPartRow(PlantPartKindOf(partName))];
  // Bark does not shine: both weights are zero, whatever the part.
  const bool bark = IsBarkImage(imageName);
  const sylvanset::VRayLook look{.weight = bark ? 0.0 : values.weight,
                                 .weightColour = bark ? host::Vector{} : kWeightColour,
                                 .bump = sylvanset::BumpImage::Named(bumpName),
                                 .bumpAmount = values.bumpAmount};
  sylvanset::BuildVRayMaterials(object, count, imageName, alphaName, partName, weights, secondInput, look, outName);
}

}  // namespace sylvanset2
