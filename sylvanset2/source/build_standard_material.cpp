/*
 * Picks bump and reflection by the kind of plant part and passes them to the shared standard
 * material builder.
 */
#include "plant_part_values.h"
#include "shrub_part_materials.h"
#include "standard_material.h"

namespace sylvanset2 {

// The unnamed flag is the second-input choice; it has no effect here and keeps the signature equal
// to the other engines' builders.
void BuildStandardMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                           std::string bumpName, std::string partName, bool weights, bool, std::string& outName) {
  const PlantPartValues& values = PlantPartValuesOf(PlantPartKindOf(partName));
  const double reflection = IsBarkImage(imageName) ? 0.0 : values.standardReflection;
  const sylvanset::StandardMaterialLook look{bumpName, false, values.standardBump, reflection, true};
  sylvanset::BuildStandardPasses(object, count, imageName, alphaName, partName, weights, look, outName);
}

}  // namespace sylvanset2
