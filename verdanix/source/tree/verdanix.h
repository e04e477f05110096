// The tree generator object. The instance holds no settings (they live in the object's container); it
// holds what one host callback leaves for the next: the time and wind state of the last build, the
// skeletons and point sets kept for the viewport, change counts, and the state of its buttons.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "host/animation.h"
#include "host/array.h"
#include "host/container.h"
#include "host/draw.h"
#include "host/evaluation.h"
#include "host/math.h"
#include "host/node_data.h"
#include "host/objects.h"
#include "host/tags.h"

namespace verdanix {

inline constexpr std::int32_t ID_TREE_OBJECT = 1035497;
inline constexpr int kTreeSkeletonLevels = 7;

class Verdanix : public host::ObjectData {
 public:
  // Allocation function given to the host: zero-filled host memory, constructed; nullptr without memory.
  static host::NodeData* Alloc();

  Verdanix() = default;
  // Frees every array, last declared first, and the spline copies a pass left behind.
  ~Verdanix() override = default;

  bool InitDefaults(host::BaseObject* op) override;
  bool GetDescription(host::BaseObject* op, host::Description& description, std::int32_t& flags) override;
  bool GetParameter(host::BaseObject* op, const host::DescId& id, host::ParamValue& value,
                    std::int32_t& flags) override;
  bool GetEnabling(host::BaseObject* op, const host::DescId& id, const host::ParamValue& value,
                   const host::BaseContainer& data) override;
  // Button presses, bitmap requests and the description notice; true for every other message.
  bool Message(host::BaseObject* op, std::int32_t type, void* data) override;
  // The bounding box of the last build's extents.
  void GetDimension(host::BaseObject* op, host::Vector* r_centre, host::Vector* r_radius) override;
  // The skeleton of the last build: the trunk polyline and the branch polylines of levels 1 to 7.
  std::int32_t Draw(host::BaseObject* op, std::int32_t pass, host::BaseDraw& view,
                    const host::DrawContext& context) override;
  // The output pass: the cached result while no input changed, else a new build.
  host::BaseObject* GenerateOutput(host::BaseObject* op, const host::HierarchyContext& context) override;

  // Reads the settings of `op` in its document and builds the tree: the trunk object with its "Branches"
  // and "Leaves" children. nullptr without the geometry library, without a document, or when the host
  // cannot make the trunk or the modelling command fails.
  virtual std::unique_ptr<host::BaseObject> BuildGeometry(host::BaseObject& op);

  // Fields, in declaration order. Builds, output passes and button handlers share them, so they are open.
  std::int32_t presetPressCount = 0;  // preset presses counted while TREE_PRESET_CHANGES_SEED is on
  std::int32_t currentFrame = 0;      // document frame of the last build or output pass
  std::int32_t firstFrame = 0;
  std::int32_t lastFrame = 0;
  double windVelocity = 0.0;                   // velocity of the wind-strength spring
  bool keepSkeleton = false;                   // TREE_KEEP_SKELETON as the last build saw it
  double windStrength = 0.0;                   // the spring's position after the last build
  double windTime = 0.0;                       // accumulated wind time after the last build
  host::CTrack* bakedStrengthTrack = nullptr;  // track of TREE_BAKED_WIND_STRENGTH found or made by the last bake
  host::CTrack* bakedTimeTrack = nullptr;      // track of TREE_BAKED_WIND_TIME, likewise
  host::VectorArray trunkBaseRing;             // builder storage: the trunk tube's first ring
  host::VectorArray trunkTopRing;              // builder storage: the trunk tube's points from its last ring on
  std::array<host::Vector, 4> capUvw{};        // builder storage: one UVW polygon of the trunk caps
  std::int32_t leafCount = 0;
  std::int32_t leafPolygonCount = 0;
  host::VectorArray trunkDirections;    // unit direction at each trunk skeleton point
  host::FloatArray trunkProfile;        // TREE_PROFILE_SPLINE sampled at each trunk point
  host::VectorArray fruitPoints;        // final points of the last grown level's branches
  host::MatrixArray fruitFrames;        // frame of each fruit point
  host::VectorArray trunkSkeleton;      // trunk skeleton points, base first
  host::VectorArray snowPoints;         // final points of every branch of every grown level
  std::int32_t storedBranchPoints = 0;  // points per branch in snowPoints, levelSkeletons and fruitPoints
  host::IntArray levelBranchCounts;     // branches of each grown level, level 1 first
  std::array<host::VectorArray, kTreeSkeletonLevels> levelSkeletons;  // final branch points per level
  host::BaseTag* trunkSelection = nullptr;  // selections of the last build, owned by its result
  host::BaseTag* capSelection = nullptr;
  host::BaseTag* branchSelection = nullptr;
  std::array<host::BaseTag*, 3> leafSelections{};
  std::int32_t branchPolygonCount = 0;
  std::int32_t trunkPolygonCount = 0;
  std::int32_t capPolygonCount = 0;
  bool renderAllLevels = false;                       // TREE_RENDER_ALL_LEVELS at the start of the last build
  bool inputsChanged = false;                         // a recorded change count differed at the last output pass
  std::unique_ptr<host::BaseObject> pathSplineClone;  // copy of the TREE_TRUNK_PATH spline for sampling
  host::BaseObject* pathSplineLink = nullptr;
  std::int32_t pathSplineDirty = 0;
  std::unique_ptr<host::BaseObject> shapeSplineClone;  // copy of the TREE_TRUNK_SHAPE spline
  host::BaseObject* shapeSplineLink = nullptr;
  std::int32_t shapeSplineDirty = 0;
  host::BaseObject* attachAEntry = nullptr;
  std::int32_t attachADirty = 0;
  host::BaseObject* attachBEntry = nullptr;
  std::int32_t attachBDirty = 0;
  host::BaseObject* topAttachLink = nullptr;
  std::int32_t topAttachDirty = 0;
  host::BaseObject* trunkAttachLink = nullptr;
  std::int32_t trunkAttachDirty = 0;
  host::BaseObject* fruitEntry = nullptr;
  std::int32_t fruitDirty = 0;
  bool materialsCreated = false;  // the default "Trunk" and "Leaf" materials were made by a preset press
  host::Vector extentsMin;        // corners of the tree's extent box
  host::Vector extentsMax;
};

}  // namespace verdanix
