/*
 * Answers the new-seed button by having the shared WriteNewSeed write TREE_SEED.
 */
#include "shared/new_seed.h"
#include "tree/tree_messages.h"
#include "tree/tree_params.h"

namespace verdanix {

bool NewTreeSeed(host::BaseObject& op) { return WriteNewSeed(op, TREE_SEED); }

}  // namespace verdanix
