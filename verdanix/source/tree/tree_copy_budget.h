// The tree's output budget over the copies its output pass places (attachments and fruits): the points and
// polygons of the tree's own mesh and of every copy, each copy counted by its source before it is made,
// against the budget the builder holds the tree's own parts to. A tree whose copies pass it is not built.
#pragma once

#include <cstdint>
#include <string>

#include "host/container.h"
#include "host/objects.h"

namespace verdanix {

class CopyBudget {
 public:
  // Starts from the points and polygons of the tree's own mesh `result`.
  explicit CopyBudget(const host::BaseObject& result);

  // Counts a copy of `source`, placed for setting `setting` (link, count or density); true when the tree
  // with it is within the budget. Once past it, copies are still counted (none is made), so that the
  // refusal says what the whole output would need.
  bool Take(const host::BaseObject& source, std::int32_t setting);

  bool Passed() const { return setting_ != 0; }
  // The refusal line, naming the setting of the first copy past the budget and its value in `data`; empty
  // within the budget.
  std::string RefusalLine(const host::BaseContainer& data) const;

 private:
  double points_ = 0.0;
  double polygons_ = 0.0;
  std::int32_t setting_ = 0;  // of the first copy past the budget
  std::string sourceName_;    // of that copy
};

}  // namespace verdanix
