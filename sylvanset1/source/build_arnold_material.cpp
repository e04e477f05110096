/*
 * Hands the shared Arnold builder one constant look, used alike for leaf and trunk, and passes the
 * caller's arguments on unchanged.
 */
#include "arnold_materials.h"
#include "tree_materials.h"

namespace sylvanset1 {

// The signature matches the other engines' builders because the material command keeps them all in
// one table of a single function type.
void BuildArnoldMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                         std::string partName, bool weights, bool secondInput, std::string& outName) {
  // The look's secondInput is a number, separate from the bool parameter of that name.
  const sylvanset::ArnoldLook look{.secondInput = 1738477460,
                                   .secondWeightParameter = 1053345482,
                                   .secondWeight = 0.4,
                                   .secondInputWhite = false,
                                   .weightA = 0.4,
                                   .weightB = 0.4,
                                   .bump = sylvanset::BumpImage::ColourImage(),
                                   .bumpHeight = 4.0,
                                   .portBeforeType = false,
                                   .updateMaterial = false};
  sylvanset::BuildArnoldMaterials(object, count, imageName, alphaName, partName, weights, secondInput, look, outName);
}

}  // namespace sylvanset1
