/*
 * Keeps a running total of the points and polygons an output would hold and reports the first
 * setting that takes it past the limit. Sizes are gathered recursively from the source object, so
 * a copy is counted before it exists. Going over is permanent: every later request is refused,
 * though still added to the total.
 */
#include "tree/tree_copy_budget.h"

#include <algorithm>

#include "host/container.h"
#include "shared/param_rows.h"
#include "tree/builder/output_budget.h"
#include "tree/tree_param_table.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

// What `object` puts into an output: its own points and polygons, its children's and, for a generator
// that has built, its output's.
void AddSizeOf(const host::BaseObject& object, OutputSize& r_size) {
  if (object.GetType() == host::HOST_POLYGON_OBJECT) {
    const auto& mesh = static_cast<const host::PolygonObject&>(object);
    r_size.points += mesh.GetPointCount();
    r_size.polygons += mesh.GetPolygonCount();
  }
  for (const auto& child : object.Children()) AddSizeOf(*child, r_size);
  // A generator's geometry sits in its cache, not among its children, so without this step it
  // would count as empty.
  if (object.GetCache() != nullptr) AddSizeOf(*object.GetCache(), r_size);
}

bool WithinBudget(double points, double polygons) {
  return points <= static_cast<double>(kMaxTreeOutputPoints) &&
         polygons <= static_cast<double>(kMaxTreeOutputPolygons);
}

}  // namespace

CopyBudget::CopyBudget(const host::BaseObject& result) {
  OutputSize size;
  AddSizeOf(result, size);
  points_ = size.points;
  polygons_ = size.polygons;
}

bool CopyBudget::Take(const host::BaseObject& source, std::int32_t setting) {
  OutputSize size;
  AddSizeOf(source, size);
  points_ += size.points;
  polygons_ += size.polygons;
  // Only the first copy past the limit is recorded. `setting` must not be 0, because a nonzero
  // stored id is what marks the budget as passed.
  if (!Passed() && !WithinBudget(points_, polygons_)) {
    setting_ = setting;
    sourceName_ = source.GetName();
  }
  return !Passed();
}

std::string CopyBudget::RefusalLine(const host::BaseContainer& data) const {
  if (!Passed()) return {};
  const TreeParam* param = FindTreeParam(setting_);
  const std::string name = param != nullptr ? std::string(param->name) : std::to_string(setting_);
  // A link setting has no number to show, so the line names the linked object instead; counts and
  // densities print their value from `data`.
  const bool link = setting_ == TREE_ATTACH_TOP_OBJECT || setting_ == TREE_ATTACH_TRUNK_OBJECT;
  const std::string value = link ? "links '" + sourceName_ + "'" : "is " + BudgetCountText(data.GetFloat(setting_));
  return "Verdanix: the tree with its attachments and fruits would need " + BudgetCountText(points_) + " points and " +
         BudgetCountText(polygons_) + " polygons, beyond the budget of " +
         BudgetCountText(static_cast<double>(kMaxTreeOutputPoints)) + " each; nothing is built (" + name + " " +
         value + ")";
}

}  // namespace verdanix
