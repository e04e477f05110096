// The tree generator object. The instance holds no settings (they live in the object's container); it
// holds what one host callback leaves for the next: the record of the last build (its frames, wind state,
// skeletons and point sets), the watched inputs' change counts, and the state of its buttons.
#pragma once

#include <array>
#include <cstddef>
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
#include "shared/generator_ids.h"
#include "tree/tree_build_record.h"

namespace verdanix {

// The inputs outside its own settings that the tree's output pass watches for changes.
enum class TreeInput : std::uint8_t {
  kTrunkPath,    // TREE_TRUNK_PATH
  kTrunkShape,   // TREE_TRUNK_SHAPE
  kAttachA,      // TREE_ATTACH_A_OBJECTS
  kAttachB,      // TREE_ATTACH_B_OBJECTS
  kTopAttach,    // TREE_ATTACH_TOP_OBJECT
  kTrunkAttach,  // TREE_ATTACH_TRUNK_OBJECT
  kFruits,       // TREE_FRUIT_OBJECTS
};
inline constexpr int kTreeInputCount = 7;

// One watched input: the object its link last resolved to (of a list, the last entry that resolved) and
// the change count recorded at the last output pass.
struct WatchedInput {
  host::BaseObject* object = nullptr;
  std::int32_t changeCount = 0;
};

// The tracks of TREE_BAKED_WIND_STRENGTH and TREE_BAKED_WIND_TIME found or made by the last wind bake.
struct BakedWindTracks {
  host::CTrack* strength = nullptr;
  host::CTrack* time = nullptr;
};

class Verdanix : public host::ObjectData {
 public:
  // Allocation function given to the host: zero-filled host memory, constructed; nullptr without memory.
  static host::NodeData* Alloc();

  Verdanix() = default;
  // Frees every array, last declared first, and the spline copies a pass left behind.
  ~Verdanix() override = default;

  WatchedInput& Watched(TreeInput input) { return watchedInputs[static_cast<std::size_t>(input)]; }

  bool InitDefaults(host::BaseObject* op) override;
  bool GetDescription(host::BaseObject* op, host::Description& description, std::int32_t& flags) override;
  bool GetParameter(host::BaseObject* op, const host::DescId& id, host::ParamValue& value,
                    std::int32_t& flags) override;
  bool GetEnabling(host::BaseObject* op, const host::DescId& id, const host::ParamValue& value,
                   const host::BaseContainer& data) override;
  // Button presses, bitmap requests, the description notice and the estimate of the next build; true
  // for every other message.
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

  // Fields. Builds, output passes and button handlers share them, so they are open.
  TreeBuildRecord lastBuild;  // what the last build made; the next build starts from it
  BakedWindTracks bakedWind;  // the tracks the last wind bake keyed
  // The linked and listed objects the output pass watches, by TreeInput.
  std::array<WatchedInput, kTreeInputCount> watchedInputs{};
  bool inputsChanged = false;                          // a recorded change count differed at the last output pass
  std::unique_ptr<host::BaseObject> pathSplineClone;   // copy of the TREE_TRUNK_PATH spline for sampling
  std::unique_ptr<host::BaseObject> shapeSplineClone;  // copy of the TREE_TRUNK_SHAPE spline
  std::int32_t presetPressCount = 0;                   // preset presses counted while TREE_PRESET_CHANGES_SEED is on
  bool materialsCreated = false;  // the default "Trunk" and "Leaf" materials were made by a preset press
};

}  // namespace verdanix
