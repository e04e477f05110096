// The settings of the mesh phases (tubes, trunk mesh, leaves, result objects), read once at the start of
// a build beside the growth settings. The phases take this struct and never touch the container.
#pragma once

#include <cstdint>

#include "host/container.h"
#include "host/document.h"
#include "host/objects.h"
#include "tree/builder/builder_settings.h"

namespace verdanix {

// Texture tiling of a tube (trunk or branches): tiles along and around, flips and the U/V swap.
struct TubeUvSettings {
  double tileLength = 0.0;
  double tileAround = 0.0;
  bool flipU = false;
  bool flipV = false;
  bool swap = false;
};

struct LeafUvSettings {
  bool flipU = false;
  bool flipV = false;
  bool swap = false;
};

struct TrunkMeshSettings {
  double radius = 0.0;  // as set; the build raises a negative value to 0 once a level pass has run
  // The spline object linked as the cross-section, when the link holds a spline object; else nullptr.
  const host::SplineObject* shape = nullptr;
  bool shapeOn = false;
  bool shapeResample = false;
  std::int32_t shapeSamples = 0;
  bool shapeReverse = false;
  double shapeFadeExponent = 0.0;
  double twist = 0.0;
  double reserved10390 = 0.0;
  double reserved10391 = 0.0;
  std::int32_t ribCount = 0;
  double ribDepth = 0.0;
  double ribFadeExponent = 0.0;
  double displaceLift = 0.0;
  double displaceFalloffExponent = 0.0;
  double barkAmount = 0.0;
  double barkScale = 0.0;
  double barkStretchY = 0.0;
  double barkNoiseMin = 0.0;
  double barkNoiseMax = 0.0;
  bool nodesOn = false;
  std::int32_t nodeSpacing = 0;
  double nodeAmount = 0.0;
  bool caps = false;
};

struct BranchTubeSettings {
  double radiusFalloffPerLevel = 0.0;
  double taperExponent = 0.0;
  bool fruitsOn = false;
};

struct LeafSettings {
  bool leavesOn = false;
  std::int32_t startLevel = 0;
  std::int32_t baseGap = 0;  // at least 0
  double directionFlatten = 0.0;
  double sizeFalloff = 0.0;
  std::int32_t widthSegments = 0;   // cols
  std::int32_t lengthSegments = 0;  // rows
  double shapeAmount = 0.0;
  double fold = 0.0;
  double foldFrequency = 0.0;
  double waveAmount = 0.0;
  double waveFrequency = 0.0;
  double curl = 0.0;
  double reduction = 0.0;
  double trim = 0.0;
  bool trimFromEnd = false;
  std::int32_t interval = 1;  // at least 1
  double growth = 0.0;
  double growthExponent = 0.0;
  CurveSampler sizeProfile;
  double sizeRandom = 0.0;
  double randomScale = 0.0;
  double flatten = 0.0;
  bool upFromBranch = false;
  double directionBeforeGravity = 0.0;
  bool alternate = false;
  double rotationStep = 0.0;
  double rotationOffset = 0.0;
  double spiralAngle = 0.0;
  double angle = 0.0;
  double angleFalloff = 0.0;
  double angleRandom = 0.0;
  double pitch = 0.0;
  double pitchRandom = 0.0;
  double alternateRotation = 0.0;
  double windAlign = 0.0;
  double windFrequency = 0.0;
  double windPhaseStep = 0.0;
  double windGust = 0.0;
  double windNoiseX = 0.0;
  double windNoiseZ = 0.0;
  double noiseAmount = 0.0;
  std::int32_t groupCount = 0;  // 0 to 3
  bool shuffleGroups = false;
};

struct MeshSettings {
  TrunkMeshSettings trunk;
  BranchTubeSettings branches;
  LeafSettings leaves;
  TubeUvSettings trunkUv;
  TubeUvSettings branchUv;
  LeafUvSettings leafUv;
  bool applyMeshCommand = false;
};

// The most selection groups of leaves ("leaf1" to "leaf3").
constexpr std::int32_t kMaxLeafGroups = 3;

// Reads the mesh settings from a container; `shape` is the trunk-shape link's spline object or nullptr.
MeshSettings ReadMeshSettings(const host::BaseContainer& data, CurveSampler leafSizeProfile,
                              const host::SplineObject* shape);

// The same for a tree object in its document: the leaf size profile's spline data and the trunk-shape
// link resolved in the document (used only when it holds a spline object).
MeshSettings ReadMeshSettings(const host::BaseObject& object, const host::BaseDocument& document);

}  // namespace verdanix
