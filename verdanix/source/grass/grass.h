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

#include "grass/flower_params.h"
#include "grass/flower_selections.h"
#include "host/animation.h"
#include "host/array.h"
#include "generator_registration.h"
#include "host/draw.h"
#include "host/material.h"
#include "host/math.h"
#include "host/node_data.h"
#include "host/objects.h"

namespace verdanix {

inline constexpr std::int32_t ID_FLOWER_OBJECT = 1034620;

// Default part materials, in the order of `partMaterials`: stem, blade, leaf, grass, petal, stigma.
inline constexpr int kFlowerPartMaterialCount = 6;
// Line-preview parts: grass1, stem, blade, leaf, sepal, petal, branch, sub-branch, branch petal, branch
// leaf. The branch leaves keep their polyline count and length apart from the first nine.
inline constexpr int kFlowerPreviewPartCount = 10;
inline constexpr int kFlowerPreviewCountedParts = 9;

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
  // The output pass; see grass_output.cpp.
  host::BaseObject* GenerateOutput(host::BaseObject* op, const host::HierarchyContext& context) override;

  // Builds the object's plants into one new object: a polygon object, or an empty null object when the
  // distribution mesh is unusable or the counts pass their ceilings. Keeps the counts the output reads.
  virtual std::unique_ptr<host::BaseObject> BuildGeometry(host::BaseObject& op, const host::HierarchyContext& context);
  // Advances the wind time of one rebuild (the output calls it before every build).
  virtual void StepWindTime(host::BaseObject& op);

  // Fields, in declaration order. Evaluations, builds and button handlers share them, so they are open.
  std::int32_t currentFrame = 0;      // document frame of the latest evaluation
  std::int32_t presetPressCount = 0;  // preset presses counted while FLOWER_PRESET_CHANGES_SEED is on
  std::int32_t bakeFirstFrame = 0;    // windStartFrame: first frame of the latest wind bake, 0 before any
  std::int32_t bakeLastFrame = 0;     // windEndFrame: last frame of that bake
  bool fullDetail = false;            // detail mode of the latest build
  double accumulatedWindTime = 0.0;   // windTimeAccum: wind time summed from evaluation to evaluation
  bool distributionChanged = false;   // the distribution object changed since the previous evaluation
  double windTime = 0.0;              // wind time of the current build (baked or accumulated)
  host::CTrack* windTrack = nullptr;  // bakeTrack: track of FLOWER_BAKED_WIND_TIME the running bake keys
  // Selections of the latest output, owned by it, by FlowerSelection slot: "grass1", "grass2", "stem",
  // "blade", "leaf", "stigma", "sepal", "petal", "branch", "branchStigma", "branchPetal", "filament".
  FlowerSelectionTags selectionTags{};

  // Polygons of each part over all plants in the latest build (the output numbers the selections by them),
  // each followed by the builder's working count of that part where it has one.
  std::int32_t grassPolygonCount = 0;  // grass1Polygons
  std::int32_t stemPolygonCount = 0;   // stemPolygons
  std::int32_t bladePolygonCount = 0;  // bladePolygons
  std::int32_t bladesPerStem = 0;
  std::int32_t leafPolygonCount = 0;  // leafPolygons
  std::int32_t leafCount = 0;
  std::int32_t stigmaPolygonCount = 0;  // stigmaPolygons
  std::int32_t sepalPolygonCount = 0;   // sepalPolygons
  std::int32_t sepalsPerFlower = 0;
  std::int32_t petalPolygonCount = 0;  // petalPolygons
  std::int32_t petalsPerFlower = 0;
  std::int32_t branchPolygonCount = 0;  // branchPolygons
  std::int32_t branchCount = 0;
  std::int32_t subBranchPolygonCount = 0;  // subBranchPolygons
  std::int32_t subBranchCount = 0;
  std::int32_t branchStigmaPolygonCount = 0;  // branchStigmaPolygons
  std::int32_t branchPetalPolygonCount = 0;   // branchPetalPolygons
  std::int32_t branchPetalsPerFlower = 0;
  std::int32_t branchLeafPolygonCount = 0;  // branchLeafPolygons
  std::int32_t branchLeafCount = 0;
  std::int32_t filamentPolygonCount = 0;  // filamentPolygons
  std::int32_t filamentCount = 0;
  std::int32_t branchFilamentPolygonCount = 0;  // branchFilamentPolygons
  std::int32_t branchFilamentCount = 0;

  // Grass blades the latest build asked for: FLOWER_COUNT times FLOWER_COUNT_MULTIPLIER times
  // FLOWER_RENDER_COUNT_MULTIPLIER.
  std::int32_t plantTotal = 0;
  // spineFractions: per row of the build's first stigma (first branch stigma), the length of the polyline
  // through the rows' first points up to that row over the whole polyline's length.
  host::FloatArray stigmaLengthFractions;
  host::FloatArray branchStigmaLengthFractions;
  // The line preview. Every build is a full-detail build, so these stay empty.
  std::array<host::VectorArray, kFlowerPreviewPartCount> previewLines;
  // The preset buttons make the part materials while this is false; the texture-tag buttons clear it.
  bool materialsCreated = false;
  std::array<std::int32_t, kFlowerPreviewCountedParts> previewLineCounts{};
  std::array<std::int32_t, kFlowerPreviewCountedParts> previewLinePoints{};
  std::int32_t branchLeafPreviewCount = 0;
  std::int32_t branchLeafPreviewPoints = 0;

  host::Matrix distributionMatrix;          // global matrix of the distribution object at the latest build
  std::int32_t distributionDirtyCount = 0;  // its dirty count seen at the previous evaluation
  std::int32_t grassBladeCount = 0;         // grassBladesBuilt: grass blades made in the latest build
  std::int32_t stemCount = 0;               // stemsBuilt: stems made in the latest build
  // positionsKept: grass plants of the latest build (every one in disc mode, those the filters kept on a
  // mesh); the output raises it to at least 1.
  std::int32_t plantPositionCount = 0;
  // Materials of the document found or made by the latest CreateFlowerMaterials: stem, blade, leaf, grass,
  // petal, stigma (stemMaterial ... stigmaMaterial).
  std::array<host::BaseMaterial*, kFlowerPartMaterialCount> partMaterials{};
};

const GeneratorRegistration& GrassRegistration();
bool RegisterGrass();

}  // namespace verdanix
