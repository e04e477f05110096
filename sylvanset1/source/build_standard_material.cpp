#include "standard_material.h"
#include "tree_materials.h"

namespace sylvanset1 {
namespace {

constexpr double kBumpStrength = 0.4;
constexpr double kReflection = 0.35;

}  // namespace

void BuildStandardMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                           std::string partName, bool weights, bool, std::string& outName) {
  // The tree's colour image serves as its bump image, pass by pass.
  const sylvanset::StandardMaterialLook look{imageName, true, kBumpStrength, kReflection, false};
  sylvanset::BuildStandardPasses(object, count, imageName, alphaName, partName, weights, look, outName);
}

}  // namespace sylvanset1
