// The flower object's output pass: decides from the frame stamp, the object's data and the distribution
// object's change count whether the cached output still holds; otherwise steps the wind time, builds, and
// dresses the built object with copies of the generator's texture tags and one selection per plant part. A
// build whose points the settings carry out of range gives an empty null object (output_check.h).
#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "flower/flower_output_check.h"
#include "flower/flower_selections.h"
#include "flower/grass.h"
#include "host/allocator.h"
#include "host/console.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/messages.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "shared/build_memory.h"
#include "shared/build_start.h"
#include "shared/setting_rows.h"

namespace verdanix {
namespace {

// Texture tags of the generator that reach its output, at most.
constexpr int kMaxTextureTagCopies = 12;

// How the "grass1" and "grass2" selections split each plant's blades.
constexpr SettingRow<GrassSplit> kGrassSplitRows[] = {
    {&GrassSplit::share, {FLOWER_GRASS1_SHARE}},
    {&GrassSplit::mode, {FLOWER_GRASS_SELECTION_MODE}},
    {&GrassSplit::blades, {FLOWER_COUNT}},
    {&GrassSplit::segments, {FLOWER_GRASS1_SEGMENTS}},
    {&GrassSplit::widthSegments, {FLOWER_GRASS1_WIDTH_SEGMENTS}},
};

// Inserts copies of the generator's first texture tags on the output, each first. False when a copy fails.
bool CopyTextureTags(const host::BaseObject& generator, host::BaseObject& r_output) {
  int copies = 0;
  for (const auto& tag : generator.Tags()) {
    if (copies == kMaxTextureTagCopies) break;
    if (tag->GetType() != host::HOST_TEXTURE_TAG) continue;
    std::unique_ptr<host::BaseTag> copy = host::CopyTag(*tag);
    if (!copy) return false;
    r_output.InsertTag(std::move(copy));
    ++copies;
  }
  return true;
}

// The output of a build of `grass`: its object dressed with tags and selections, or the empty object of a
// build that was refused or ran short of memory.
host::BaseObject* FinishOutput(Grass& grass, host::BaseObject& op, std::unique_ptr<host::BaseObject> result,
                               GrassSplit split, const BuildMemoryWatch& memory) {
  if (memory.RanShort()) return grass.OutOfMemory(op, "plants");
  if (!result) return nullptr;
  if (RefuseUnsoundOutput(op, *result, FurthestFlowerSetting)) {
    // The empty object replaces the earlier output and its selection tags.
    grass.selectionTags.fill(nullptr);
    return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release();
  }
  grass.lastBuild.plantPositionCount = std::max(grass.lastBuild.plantPositionCount, 1);
  // A failed copy gives no output this time; the built object is freed with `result`.
  if (!CopyTextureTags(op, *result)) return nullptr;

  // Every slot is cleared first: a tag of an earlier output is gone with that output.
  grass.selectionTags.fill(nullptr);
  if (result->GetType() == host::HOST_POLYGON_OBJECT) {
    split.plants = grass.lastBuild.plantPositionCount;
    using flower::Part;
    const flower::FlowerBuildRecord& built = grass.lastBuild;
    const FlowerPolygonRuns runs{
        built.PolygonsOf(Part::kGrass),
        built.PolygonsOf(Part::kStem),
        built.PolygonsOf(Part::kBlade),
        built.PolygonsOf(Part::kLeaf),
        built.PolygonsOf(Part::kStigma),
        built.PolygonsOf(Part::kFilament),
        built.PolygonsOf(Part::kSepal),
        built.PolygonsOf(Part::kPetal),
        static_cast<std::int64_t>(built.PolygonsOf(Part::kBranch)) + built.PolygonsOf(Part::kSubBranch),
        built.PolygonsOf(Part::kBranchLeaf),
        built.PolygonsOf(Part::kBranchStigma),
        built.PolygonsOf(Part::kBranchFilament),
        built.PolygonsOf(Part::kBranchPetal)};
    const FlowerSelectionTags made = MakeFlowerSelections(static_cast<host::PolygonObject&>(*result), runs, split);
    std::copy(made.begin(), made.end(), grass.selectionTags.begin());
  }
  host::SendObjectMessage(*result, host::HOST_MSG_UPDATE);
  host::CopyTagsTo(op, *result, 1, 0, 0);
  if (memory.RanShort()) return grass.OutOfMemory(op, "tags");
  return result.release();
}

}  // namespace

host::BaseObject* Grass::GenerateOutput(host::BaseObject* op, const host::HierarchyContext& context) {
  host::BaseDocument* document = context.GetDocument();
  if (op == nullptr || document == nullptr) return nullptr;
  host::BaseContainer& data = op->Data();
  const bool wind = data.GetBool(FLOWER_WIND_ANIMATE);
  GrassSplit split = ReadSettingRows(data, kGrassSplitRows);
  const bool renderOnly = data.GetBool(FLOWER_WIND_RENDER_ONLY);

  const host::BaseTime now = document->GetTime();
  currentFrame = FrameNumber(static_cast<double>(document->GetFps()), {now.Numerator(), now.Denominator()});
  if (wind && (fullDetail || !renderOnly)) data.SetInt32(FLOWER_WIND_FRAME_STAMP, currentFrame);

  distributionChanged = false;
  if (const host::BaseObject* linked = document->ResolveLink(data.GetLink(FLOWER_DISTRIBUTION_OBJECT))) {
    const auto count = static_cast<std::int32_t>(linked->ChangeCount(host::HOST_DIRTY_ALL));
    distributionChanged = count != distributionDirtyCount;
    distributionDirtyCount = count;
  }

  if (!host::CacheMustRebuild(*op, context) && !op->IsDataChanged(host::HOST_CHANGED_SINCE_EVALUATION) &&
      !distributionChanged) {
    return host::CachedOutput(*op, context);
  }

  StepWindTime(*op);
  const BuildMemoryWatch memory;
  try {
    return FinishOutput(*this, *op, BuildGeometry(*op, context), split, memory);
  } catch (const std::bad_alloc&) {
    host::ReportAllocationFailure();
    return OutOfMemory(*op, "plants");
  }
}

host::BaseObject* Grass::OutOfMemory(const host::BaseObject& op, const std::string& part) {
  host::ConsolePrint(OutOfMemoryLine("Bloomweave", op.GetName(), part));
  // Nothing of the build is kept: no selection tags and no polygon counts of an object that is not there.
  selectionTags.fill(nullptr);
  lastBuild.polygonCounts = {};
  return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release();
}

}  // namespace verdanix
