/*
 * Supplies the Redshift values for the tree's materials and leaves the building to the shared
 * Redshift builder.
 */
#include "redshift_materials.h"
#include "tree_materials.h"

namespace sylvanset1 {

void BuildRedshiftMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                           std::string partName, bool weights, bool secondInput, std::string& outName) {
  // An empty baseWeight is not the same as 0.0: it tells the builder that this look has no base
  // weight, while the other weights are given.
  const sylvanset::RedshiftLook look{.baseWeight = std::nullopt,
                                     .secondWeight = 0.35,
                                     .weightA = 0.35,
                                     .weightB = 0.4,
                                     .bump = sylvanset::BumpImage::ColourImage(),
                                     .bumpScale = 0.75,
                                     .updateMaterial = false};
  sylvanset::BuildRedshiftMaterials(object, count, imageName, alphaName, partName, weights, secondInput, look, outName);
}

}  // namespace sylvanset1
