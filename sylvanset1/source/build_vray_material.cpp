/*
 * Supplies the V-Ray values for the tree's materials and leaves the building to the shared V-Ray
 * builder.
 */
#include "tree_materials.h"
#include "vray_materials.h"

namespace sylvanset1 {

void BuildVRayMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                       std::string partName, bool weights, bool secondInput, std::string& outName) {
  // The 0.6 of weight is repeated in weightColour, so changing one leaves the other as it was.
  const sylvanset::VRayLook look{
      .weight = 0.6, .weightColour = {0.6, 0.6, 0.6}, .bump = sylvanset::BumpImage::ColourImage(), .bumpAmount = 1.0};
  sylvanset::BuildVRayMaterials(object, count, imageName, alphaName, partName, weights, secondInput, look, outName);
}

}  // namespace sylvanset1
