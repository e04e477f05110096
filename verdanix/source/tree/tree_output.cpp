// The tree's output pass: decides from the change counts of its inputs whether the host's cached result
// still holds, and otherwise builds a new one and marks it for smooth shading.
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "host/allocator.h"
#include "host/console.h"
#include "host/document.h"
#include "host/inexclude.h"
#include "host/tags.h"
#include "shared/build_memory.h"
#include "shared/output_check.h"
#include "tree/builder/build_start.h"
#include "tree/tree_attachments.h"
#include "tree/tree_output_check.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

// The data change count of a linked spline: its container and its points.
constexpr std::int32_t kSplineChangeFlags = host::HOST_DIRTY_DATA | host::HOST_DIRTY_POINTS;

// Compares the current count of an input with the recorded one, records it and tells whether it moved.
bool Moved(std::int32_t current, std::int32_t& r_recorded) {
  const bool moved = current != r_recorded;
  r_recorded = current;
  return moved;
}

// A linked object's count (data counts with `flags`, or overall counts with `overall`). An empty link
// leaves the recorded count as it is.
bool LinkMoved(const host::BaseContainer& data, const host::BaseDocument& document, std::int32_t id, std::int32_t flags,
               bool overall, WatchedInput& r_watched) {
  r_watched.object = document.ResolveLink(data.GetLink(id));
  if (r_watched.object == nullptr) return false;
  const std::uint32_t count = overall ? r_watched.object->ChangeCount(flags) : r_watched.object->DataChangeCount(flags);
  return Moved(static_cast<std::int32_t>(count), r_watched.changeCount);
}

// The wrapped sum of the overall change counts of a list's resolvable entries.
bool ListMoved(const host::BaseContainer& data, const host::BaseDocument& document, std::int32_t id,
               WatchedInput& r_watched) {
  const auto* list = static_cast<const host::InExcludeData*>(data.GetCustomData(id, host::ID_HOST_INEXCLUDE_DATA));
  if (list == nullptr) return false;
  std::uint32_t sum = 0;
  for (std::int32_t i = 0; i < list->Count(); ++i) {
    r_watched.object = list->ObjectAt(i, &document);
    if (r_watched.object != nullptr) sum += r_watched.object->ChangeCount(host::HOST_DIRTY_ALL);
  }
  return Moved(static_cast<std::int32_t>(sum), r_watched.changeCount);
}

enum class InputKind : std::uint8_t {
  kSpline,  // a linked spline: its data count of container and points
  kObject,  // a linked object: its overall count
  kList,    // a list of objects: the wrapped sum of their overall counts
};

struct InputWatch {
  TreeInput input;
  std::int32_t id;
  InputKind kind;
};

// In the order the output pass checks them.
constexpr InputWatch kInputWatches[kTreeInputCount] = {
    {TreeInput::kTrunkPath, TREE_TRUNK_PATH, InputKind::kSpline},
    {TreeInput::kTrunkShape, TREE_TRUNK_SHAPE, InputKind::kSpline},
    {TreeInput::kAttachA, TREE_ATTACH_A_OBJECTS, InputKind::kList},
    {TreeInput::kAttachB, TREE_ATTACH_B_OBJECTS, InputKind::kList},
    {TreeInput::kTopAttach, TREE_ATTACH_TOP_OBJECT, InputKind::kObject},
    {TreeInput::kTrunkAttach, TREE_ATTACH_TRUNK_OBJECT, InputKind::kObject},
    {TreeInput::kFruits, TREE_FRUIT_OBJECTS, InputKind::kList},
};

bool InputMoved(const InputWatch& watch, const host::BaseContainer& data, const host::BaseDocument& document,
                WatchedInput& r_watched) {
  switch (watch.kind) {
    case InputKind::kSpline: return LinkMoved(data, document, watch.id, kSplineChangeFlags, false, r_watched);
    case InputKind::kObject: return LinkMoved(data, document, watch.id, host::HOST_DIRTY_ALL, true, r_watched);
    case InputKind::kList: return ListMoved(data, document, watch.id, r_watched);
  }
  return false;
}

// The output of a build that ran short of memory while it made `part`: the empty object and a line.
host::BaseObject* OutOfMemory(const host::BaseObject& op, const std::string& part) {
  host::ConsolePrint(OutOfMemoryLine("Verdanix", op.GetName(), part));
  return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release();
}

}  // namespace

host::BaseObject* Verdanix::GenerateOutput(host::BaseObject* op, const host::HierarchyContext& context) {
  host::BaseDocument* document = context.GetDocument();
  if (op == nullptr || document == nullptr) return nullptr;
  host::BaseContainer& data = op->Data();

  const host::BaseTime now = document->GetTime();
  lastBuild.frames.current = FrameNumber(static_cast<double>(document->GetFps()), {now.Numerator(), now.Denominator()});
  if (data.GetBool(TREE_WIND_ANIMATE) || data.GetBool(TREE_WIND_BAKING)) {
    data.SetInt32(TREE_FRAME_STAMP, lastBuild.frames.current);
  }

  inputsChanged = false;
  for (const InputWatch& watch : kInputWatches) {
    inputsChanged |= InputMoved(watch, data, *document, Watched(watch.input));
  }

  if (!host::CacheMustRebuild(*op, context) && !op->IsDataChanged(host::HOST_CHANGED_SINCE_EVALUATION) &&
      !inputsChanged) {
    return host::CachedOutput(*op, context);
  }

  std::unique_ptr<host::BaseObject> result;
  try {
    result = BuildGeometry(*op);
    if (!result) return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release();
    const BuildMemoryWatch memory;
    host::MakePhongTag(*result);
    std::string refusal;
    if (result->GetType() == host::HOST_POLYGON_OBJECT) {
      refusal = PlaceTreeAttachments(*this, *op, static_cast<host::PolygonObject&>(*result));
    }
    if (memory.RanShort()) return OutOfMemory(*op, "fruits and attachments");
    if (!refusal.empty()) {
      host::ConsolePrint(refusal);
      return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release();
    }
  } catch (const std::bad_alloc&) {
    // A list of the host's that could not grow (a selection, a tag): the build that held it is gone.
    host::ReportAllocationFailure();
    lastBuild = {};
    return OutOfMemory(*op, result ? "fruits and attachments" : "mesh");
  }
  if (!OutputIsSound(*result)) {
    host::ConsolePrint(UnsoundTreeOutputLine(*op));
    return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release();
  }
  return result.release();
}

}  // namespace verdanix
