#include "octane_material.h"
#include "tree_materials.h"

namespace sylvanset1 {
namespace {

// The glossy material's values for every part of a tree.
constexpr double kGlossy2523 = 0.15;
constexpr double kGlossy2532 = 0.5;

}  // namespace

void BuildOctaneMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                         std::string partName, bool weights, bool secondInput, std::string& outName) {
  // The tree's colour image serves as its bump image, pass by pass.
  const sylvanset::OctaneMaterialLook look{imageName, secondInput, kGlossy2523, kGlossy2532, false};
  sylvanset::BuildOctanePasses(object, count, imageName, alphaName, partName, weights, look, outName);
}

}  // namespace sylvanset1
