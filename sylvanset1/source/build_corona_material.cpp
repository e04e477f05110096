/*
 * Supplies the Corona values for the tree's materials and leaves the building to the shared Corona
 * builder.
 */
#include "corona_materials.h"
#include "tree_materials.h"

namespace sylvanset1 {

void BuildCoronaMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                         std::string partName, bool weights, bool secondInput, std::string& outName) {
  // secondInputUsed is true for every call, even the trunk's, which passes false as secondInput;
  // the two travel separately to the builder.
  const sylvanset::CoronaLook look{.secondInputUsed = true,
                                   .weight4511 = 0.57,
                                   .weight4502 = 0.4,
                                   .bump = sylvanset::BumpImage::ColourImage(),
                                   .bumpStrength = 0.57,
                                   .updateMaterial = false};
  sylvanset::BuildCoronaMaterials(object, count, imageName, alphaName, partName, weights, secondInput, look, outName);
}

}  // namespace sylvanset1
