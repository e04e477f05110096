// The flower builder as the generator calls it: one build of the object's plants, whose counts the
// instance keeps for the output pass.
#include <utility>

#include "grass/builder/build_flower.h"
#include "grass/grass.h"
#include "host/document.h"
#include "host/evaluation.h"

namespace verdanix {

// Uses windTime and currentFrame as inputs, so both must already hold the values of this
// evaluation. The caller owns the returned object; the counts stay behind in the instance.
std::unique_ptr<host::BaseObject> Grass::BuildGeometry(host::BaseObject& op, const host::HierarchyContext& context) {
  // The document of the evaluation takes precedence; the object's own is the fallback.
  host::BaseDocument* document = context.GetDocument() != nullptr ? context.GetDocument() : op.GetDocument();
  // This return comes before any assignment, so the counts, fractions and matrix keep the values
  // of the preceding build.
  if (document == nullptr) return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  flower::FlowerBuild build = flower::BuildFlower(op, *document, {windTime, currentFrame});
  fullDetail = true;
  plantTotal = build.plantTotal;
  // Without its flag the build has no new value to offer, so the stored one is kept; the matrix
  // below follows the same rule.
  if (build.plantPositionsSet) plantPositionCount = build.plantPositionCount;
  if (build.distributionMatrixSet) distributionMatrix = build.distributionMatrix;
  grassBladeCount = build.grassBladeCount;
  stemCount = build.stemCount;
  const flower::InstanceCounts& instances = build.instances;
  bladesPerStem = instances.bladesPerStem;
  sepalsPerFlower = instances.sepalsPerFlower;
  petalsPerFlower = instances.petalsPerFlower;
  branchPetalsPerFlower = instances.branchPetalsPerFlower;
  leafCount = instances.leaves;
  branchCount = instances.branches;
  subBranchCount = instances.subBranches;
  branchLeafCount = instances.branchLeaves;
  filamentCount = instances.filaments;
  branchFilamentCount = instances.branchFilaments;
  using flower::Part;
  // Index turns a part into its slot in polygonCounts, so the assignments below do not depend on
  // the order of the parts.
  const auto count = [&](Part part) { return build.polygonCounts[flower::Index(part)]; };
  grassPolygonCount = count(Part::kGrass);
  stemPolygonCount = count(Part::kStem);
  bladePolygonCount = count(Part::kBlade);
  leafPolygonCount = count(Part::kLeaf);
  stigmaPolygonCount = count(Part::kStigma);
  filamentPolygonCount = count(Part::kFilament);
  sepalPolygonCount = count(Part::kSepal);
  petalPolygonCount = count(Part::kPetal);
  branchPolygonCount = count(Part::kBranch);
  subBranchPolygonCount = count(Part::kSubBranch);
  branchLeafPolygonCount = count(Part::kBranchLeaf);
  branchStigmaPolygonCount = count(Part::kBranchStigma);
  branchFilamentPolygonCount = count(Part::kBranchFilament);
  branchPetalPolygonCount = count(Part::kBranchPetal);
  // The build result is local and about to be destroyed, so its arrays are moved out instead of
  // copied.
  stigmaLengthFractions = std::move(build.stigmaLengthFractions);
  branchStigmaLengthFractions = std::move(build.branchStigmaLengthFractions);
  // The explicit move is required: object is a member of a local, which a return statement does
  // not move by itself, and a unique_ptr cannot be copied.
  return std::move(build.object);
}

}  // namespace verdanix
