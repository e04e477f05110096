/*
 * Picks the Octane values for the kind of plant part, turns the shine down for bark images and
 * hands the result to the shared Octane builder.
 */
#include "octane_material.h"
#include "plant_part_values.h"
#include "shrub_part_materials.h"

namespace sylvanset2 {

void BuildOctaneMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                         std::string bumpName, std::string partName, bool weights, bool secondInput,
                         std::string& outName) {
  const PlantPartValues& values = PlantPartValuesOf(PlantPartKindOf(partName));
  const bool bark = IsBarkImage(imageName);
  // A "stem" with a bark image gets 0.0 instead of 0.02 for 2523 but keeps 0.5 for 2532.
  const sylvanset::OctaneMaterialLook look{bumpName, secondInput && !bark, bark ? 0.0 : values.octaneGlossy2523,
                                           values.octaneGlossy2532, true};
  sylvanset::BuildOctanePasses(object, count, imageName, alphaName, partName, weights, look, outName);
}

}  // namespace sylvanset2
