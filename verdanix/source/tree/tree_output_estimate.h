// The size of a tree's next build, told before it runs: the output budget's estimate of the trunk, branch
// and leaf objects from the object's settings, as the build itself makes it.
#pragma once

#include "host/messages.h"
#include "host/objects.h"
#include "tree/tree_build_record.h"

namespace verdanix {

// Answers `r_estimate` for the tree `op` whose last build left `lastBuild` (its wind state moves the
// next one): the points and polygons of its own mesh, 0 when the build would be refused by the budget.
// Copies the output pass places (attachments, fruits) are not in it. Left unanswered without the
// geometry library or a document.
void EstimateNextTreeBuild(const host::BaseObject& op, const TreeBuildRecord& lastBuild,
                           host::EstimateOutputMessage& r_estimate);

}  // namespace verdanix
