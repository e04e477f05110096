// The tree's output pass: decides from the change counts of its inputs whether the host's cached result
// still holds, and otherwise builds a new one and marks it for smooth shading.
#include <cstdint>
#include <memory>

#include "host/console.h"
#include "host/document.h"
#include "host/inexclude.h"
#include "host/tags.h"
#include "output_check.h"
#include "tree/builder/build_start.h"
#include "tree/tree_attachments.h"
#include "tree/tree_output_check.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

// The data change count of a linked spline: its container and its points.
constexpr std::int32_t SPLINE_CHANGE_FLAGS = host::HOST_DIRTY_DATA | host::HOST_DIRTY_POINTS;

// Compares the current count of an input with the recorded one, records it and tells whether it moved.
bool Moved(std::int32_t current, std::int32_t& r_recorded) {
  const bool moved = current != r_recorded;
  r_recorded = current;
  return moved;
}

// A linked object's count (data counts with `flags`, or overall counts with `overall`). An empty link
// leaves the recorded count as it is.
bool LinkMoved(const host::BaseContainer& data, const host::BaseDocument& document, std::int32_t id, std::int32_t flags,
               bool overall, host::BaseObject*& r_link, std::int32_t& r_recorded) {
  r_link = document.ResolveLink(data.GetLink(id));
  if (r_link == nullptr) return false;
  const std::uint32_t count = overall ? r_link->ChangeCount(flags) : r_link->DataChangeCount(flags);
  return Moved(static_cast<std::int32_t>(count), r_recorded);
}

// The wrapped sum of the overall change counts of a list's resolvable entries.
bool ListMoved(const host::BaseContainer& data, const host::BaseDocument& document, std::int32_t id,
               host::BaseObject*& r_entry, std::int32_t& r_recorded) {
  const auto* list = static_cast<const host::InExcludeData*>(data.GetCustomData(id, host::ID_HOST_INEXCLUDE_DATA));
  if (list == nullptr) return false;
  std::uint32_t sum = 0;
  for (std::int32_t i = 0; i < list->Count(); ++i) {
    r_entry = list->ObjectAt(i, &document);
    if (r_entry != nullptr) sum += r_entry->ChangeCount(host::HOST_DIRTY_ALL);
  }
  return Moved(static_cast<std::int32_t>(sum), r_recorded);
}

}  // namespace

host::BaseObject* Verdanix::GenerateOutput(host::BaseObject* op, const host::HierarchyContext& context) {
  host::BaseDocument* document = context.GetDocument();
  if (op == nullptr || document == nullptr) return nullptr;
  host::BaseContainer& data = op->Data();

  const host::BaseTime now = document->GetTime();
  currentFrame = FrameNumber(static_cast<double>(document->GetFps()), {now.Numerator(), now.Denominator()});
  if (data.GetBool(TREE_WIND_ANIMATE) || data.GetBool(TREE_WIND_BAKING)) {
    data.SetInt32(TREE_FRAME_STAMP, currentFrame);
  }

  inputsChanged = false;
  inputsChanged |=
      LinkMoved(data, *document, TREE_TRUNK_PATH, SPLINE_CHANGE_FLAGS, false, pathSplineLink, pathSplineDirty);
  inputsChanged |=
      LinkMoved(data, *document, TREE_TRUNK_SHAPE, SPLINE_CHANGE_FLAGS, false, shapeSplineLink, shapeSplineDirty);
  inputsChanged |= ListMoved(data, *document, TREE_ATTACH_A_OBJECTS, attachAEntry, attachADirty);
  inputsChanged |= ListMoved(data, *document, TREE_ATTACH_B_OBJECTS, attachBEntry, attachBDirty);
  inputsChanged |=
      LinkMoved(data, *document, TREE_ATTACH_TOP_OBJECT, host::HOST_DIRTY_ALL, true, topAttachLink, topAttachDirty);
  inputsChanged |= LinkMoved(data, *document, TREE_ATTACH_TRUNK_OBJECT, host::HOST_DIRTY_ALL, true, trunkAttachLink,
                             trunkAttachDirty);
  inputsChanged |= ListMoved(data, *document, TREE_FRUIT_OBJECTS, fruitEntry, fruitDirty);

  if (!host::CacheMustRebuild(*op, context) && !op->IsDataChanged(host::HOST_CHANGED_SINCE_EVALUATION) &&
      !inputsChanged) {
    return host::CachedOutput(*op, context);
  }

  std::unique_ptr<host::BaseObject> result = BuildGeometry(*op);
  if (!result) return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release();
  host::MakePhongTag(*result);
  if (result->GetType() == host::HOST_POLYGON_OBJECT) {
    PlaceTreeAttachments(*this, *op, static_cast<host::PolygonObject&>(*result));
  }
  if (!OutputIsSound(*result)) {
    host::ConsolePrint(UnsoundTreeOutputLine(data));
    return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release();
  }
  return result.release();
}

}  // namespace verdanix
