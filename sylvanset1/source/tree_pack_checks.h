// The checks every dialog command makes before its work: the tree generator is installed and new enough,
// and an object is a tree the pack may write.
#pragma once

#include <cstdint>

#include "generator_checks.h"
#include "host/objects.h"
#include "tree_pack_ids.h"

namespace sylvanset1 {

inline constexpr const char* kVersionMismatchText =
    "Your Verdanix version is not compatible with Verdanix: Sylvan Set 1. Contact TESSALOOM to update to the "
    "latest version of Verdanix. Thank you for supporting Verdanix's development.";
inline constexpr const char* kSelectTreeText = "Please select a Verdanix tree to modify";

// The tree generator as the pack checks it: plug-in 1035497, stamps from 130.
inline constexpr sylvanset::GeneratorPolicy kTreeGenerator{ID_TREE_OBJECT, TREE_PACK_MIN_DATA_VERSION,
                                                          kVersionMismatchText};

// The generator's plug-in is registered and a fresh tree of it carries a stamp of at least 130. Shows the
// not-found status text (also when no tree can be allocated) or the version message dialog, and answers
// false, when not.
bool CheckTreeGenerator();
// `object` is a tree generator object.
bool IsTree(const host::BaseObject* object);
// The tree's stamp is at least 130; shows the version message dialog when not.
bool CheckTreeVersion(host::BaseObject& tree);

}  // namespace sylvanset1
