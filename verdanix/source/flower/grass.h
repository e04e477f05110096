// The flower and grass generator object. The instance holds no settings (they live in the object's
// container); it holds what one host callback leaves for the next: the frame and wind time of the last
// evaluation, the detail mode, the per-part counts the builder leaves for the output, the selection tags of
// the last output, the wind bake's bookkeeping, the preset-press count and the part materials.
//
// Members that the wind, material and texture code knows by a second name carry that name in a comment.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "flower/builder/build_flower.h"
#include "flower/flower_params.h"
#include "flower/flower_selections.h"
#include "host/animation.h"
#include "host/array.h"
#include "host/draw.h"
#include "host/material.h"
#include "host/math.h"
#include "host/node_data.h"
#include "host/objects.h"
#include "shared/generator_ids.h"

namespace verdanix {

// Default part materials, in the order of `partMaterials`: stem, blade, leaf, grass, petal, stigma.
inline constexpr int kFlowerPartMaterialCount = 6;
// Line-preview parts: grass1, stem, blade, leaf, sepal, petal, branch, sub-branch, branch petal, branch
// leaf. The branch leaves keep their polyline count and length apart from the first nine.
inline constexpr int kFlowerPreviewPartCount = 10;
inline constexpr int kFlowerPreviewCountedParts = 9;

// The flower's wind from evaluation to evaluation.
struct FlowerWindState {
  double accumulatedTime = 0.0;       // wind time summed from rebuild to rebuild
  double time = 0.0;                  // wind time of the current build (baked or accumulated)
  std::int32_t bakeFirstFrame = 0;    // first frame of the latest wind bake, 0 before any
  std::int32_t bakeLastFrame = 0;     // last frame of that bake
  host::CTrack* bakeTrack = nullptr;  // track of FLOWER_BAKED_WIND_TIME the running bake keys
};

class Grass : public host::ObjectData {
 public:
  // Allocation function given to the host: zero-filled host memory, constructed; nullptr without memory.
  static host::NodeData* Alloc();

  Grass() = default;
  // Frees every growable array; the tags, track and materials it refers to belong to the host.
  ~Grass() override = default;

  // Writes the version stamp, the phong tag, every default setting and the eleven profile curves. False
  // when the host cannot supply spline data: the host then creates no object.
  bool InitDefaults(host::BaseObject* op) override;
  // Bitmap requests of the title and preset buttons; true for every message.
  bool Message(host::BaseObject* op, std::int32_t type, void* data) override;
  // Loads "ograss" and adds the 54 preset buttons to the preset group.
  bool GetDescription(host::BaseObject* op, host::Description& description, std::int32_t& flags) override;
  // Answers the 55 bitmap buttons with their button value.
  bool GetParameter(host::BaseObject* op, const host::DescId& id, host::ParamValue& value,
                    std::int32_t& flags) override;
  // FLOWER_WIND_RENDER_ONLY is editable only while the wind is animated.
  bool GetEnabling(host::BaseObject* op, const host::DescId& id, const host::ParamValue& value,
                   const host::BaseContainer& data) override;
  // Draws nothing of its own (the host draws the output): decides the passes and the drawing matrix.
  std::int32_t Draw(host::BaseObject* op, std::int32_t pass, host::BaseDraw& view,
                    const host::DrawContext& context) override;
  // The output pass; see flower_output.cpp.
  host::BaseObject* GenerateOutput(host::BaseObject* op, const host::HierarchyContext& context) override;

  // Builds the object's plants into one new object: a polygon object, or an empty null object when the
  // distribution mesh is unusable or the counts pass their ceilings. Keeps the counts the output reads.
  virtual std::unique_ptr<host::BaseObject> BuildGeometry(host::BaseObject& op, const host::HierarchyContext& context);
  // Advances the wind time of one rebuild (the output calls it before every build).
  virtual void StepWindTime(host::BaseObject& op);
  // The output of a build that ran short of memory while it made `part`: its empty object and a console
  // line, with nothing of the build kept.
  host::BaseObject* OutOfMemory(const host::BaseObject& op, const std::string& part);

  // Fields, in declaration order. Evaluations, builds and button handlers share them, so they are open.
  std::int32_t currentFrame = 0;      // document frame of the latest evaluation
  std::int32_t presetPressCount = 0;  // preset presses counted while FLOWER_PRESET_CHANGES_SEED is on
  bool fullDetail = false;            // detail mode of the latest build
  FlowerWindState wind;
  bool distributionChanged = false;  // the distribution object changed since the previous evaluation
  // Selections of the latest output, owned by it, by FlowerSelection slot: "grass1", "grass2", "stem",
  // "blade", "leaf", "stigma", "sepal", "petal", "branch", "branchStigma", "branchPetal", "filament".
  FlowerSelectionTags selectionTags{};

  // What the latest build made: the polygons and places of each part, the plants and the distribution it
  // used. Stored in one assignment after each build; the next build starts from it.
  flower::FlowerBuildRecord lastBuild;
  // The line preview. Every build is a full-detail build, so these stay empty.
  std::array<host::VectorArray, kFlowerPreviewPartCount> previewLines;
  // The preset buttons make the part materials while this is false; the texture-tag buttons clear it.
  bool materialsCreated = false;
  std::array<std::int32_t, kFlowerPreviewCountedParts> previewLineCounts{};
  std::array<std::int32_t, kFlowerPreviewCountedParts> previewLinePoints{};
  std::int32_t branchLeafPreviewCount = 0;
  std::int32_t branchLeafPreviewPoints = 0;

  std::int32_t distributionDirtyCount = 0;  // the distribution object's dirty count at the previous evaluation
  // Materials of the document found or made by the latest CreateFlowerMaterials: stem, blade, leaf, grass,
  // petal, stigma (stemMaterial ... stigmaMaterial).
  std::array<host::BaseMaterial*, kFlowerPartMaterialCount> partMaterials{};
};

}  // namespace verdanix
