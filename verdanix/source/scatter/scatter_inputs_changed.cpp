/*
 * Tells whether the scatter has to be built again by comparing the change counts of its children
 * and linked objects with those recorded at the last call. Each comparison also records the new
 * count, so a change is reported once and then counts as seen. The walk over the children gathers
 * their clones on the way, whether or not a rebuild is due. The distribution link must be set, as
 * it is used without a test.
 */
#include "host/document.h"
#include "host/inexclude.h"
#include "host/plugin_objects.h"
#include "scatter/scatter_output.h"
#include "scatter/scatter_params.h"

namespace verdanix {
namespace {

// The count is recorded as a signed number of the same bits, so 4294967295 is held as -1 and still
// compares equal.
bool Moved(std::uint32_t current, std::int32_t& r_recorded) {
  const auto count = static_cast<std::int32_t>(current);
  const bool moved = count != r_recorded;
  r_recorded = count;
  return moved;
}

// The wrapped sum of the overall change counts of the list's entries. An entry that no longer resolves
// is deleted; the walk runs from the last entry down so that a deletion skips nothing.
std::uint32_t ListChangeSum(host::BaseObject& op, const host::BaseDocument& document) {
  auto* list = static_cast<host::InExcludeData*>(
      op.Data().GetCustomDataWritable(SCATTER_OBJECT_LIST, host::ID_HOST_INEXCLUDE_DATA));
  std::uint32_t sum = 0;
  for (std::int32_t i = list->Count() - 1; i >= 0; --i) {
    const host::BaseObject* entry = list->ObjectAt(i, &document);
    if (entry == nullptr) {
      list->Delete(i);
    } else {
      sum += entry->ChangeCount(host::HOST_DIRTY_ALL);
    }
  }
  return sum;
}

// Has to be asked before ListChangeSum, which uses the list without a null test.
bool HasListEntries(const host::BaseObject& op) {
  const auto* list = static_cast<const host::InExcludeData*>(
      op.Data().GetCustomData(SCATTER_OBJECT_LIST, host::ID_HOST_INEXCLUDE_DATA));
  return list != nullptr && list->Count() > 0;
}

}  // namespace

bool ScatterInputsChanged(QvScatter& scatter, host::BaseObject& op, const host::BaseDocument& document,
                          const ScatterSettings& settings, const ScatterLinks& links,
                          std::vector<std::unique_ptr<host::BaseObject>>& r_childClones) {
  bool rebuild = false;
  std::uint32_t childSum = 0;
  for (const auto& child : op.Children()) {
    childSum += child->ChangeCount(host::HOST_DIRTY_ALL);
    std::unique_ptr<host::BaseObject> clone = host::CopyObject(*child);
    // A child that could not be copied gets no clone, but its change count is already in the sum.
    if (!clone) continue;
    clone->SetColorProperties({host::HOST_COLOR_USAGE_OWN, {0.0, 0.0, 0.0}, false});
    r_childClones.push_back(std::move(clone));
  }
  if (static_cast<std::int32_t>(childSum) != op.Data().GetInt32(SCATTER_CHILDREN_DIRTY)) {
    op.Data().SetInt32(SCATTER_CHILDREN_DIRTY, static_cast<std::int32_t>(childSum));
    rebuild = true;
  }

  ScatterDirtyCounts& recorded = scatter.dirtyCounts;
  // The |= evaluates its right side even when rebuild is already true, so each count is recorded;
  // a short-circuiting || would leave later ones stale and cause a further rebuild at the next
  // call.
  rebuild |= Moved(links.distribution->ChangeCount(host::HOST_DIRTY_ALL), recorded.distribution);
  if (links.distribution->GetUp() != nullptr) {
    const host::BaseObject* top = links.distribution;
    while (top->GetUp() != nullptr) top = top->GetUp();
    rebuild |= Moved(top->DataChangeCount(host::HOST_DIRTY_ALL), recorded.topAncestor);
  }
  if (links.viewObject != nullptr) {
    rebuild |= Moved(links.viewObject->DataChangeCount(host::HOST_DIRTY_ALL), recorded.viewObject);
  }
  if (links.camera != nullptr && settings.cameraCull) {
    rebuild |= Moved(links.camera->DataChangeCount(host::HOST_DIRTY_ALL), recorded.camera);
  }
  if (links.referenceObject != nullptr) {
    rebuild |= Moved(links.referenceObject->DataChangeCount(host::HOST_DIRTY_ALL), recorded.reference);
  }
  if (HasListEntries(op)) rebuild |= Moved(ListChangeSum(op, document), recorded.objectList);
  return rebuild;
}

}  // namespace verdanix
