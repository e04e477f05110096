/*
 * Binds three shared generator checks to the single policy kTreeGenerator, so that id, minimum
 * stamp and message cannot drift apart between them.
 */
#include "tree_pack_checks.h"

#include "generator_checks.h"

namespace sylvanset1 {

bool CheckTreeGenerator() { return sylvanset::CheckGenerator(kTreeGenerator); }

bool IsTree(const host::BaseObject* object) { return sylvanset::IsGenerator(object, kTreeGenerator); }

bool CheckTreeVersion(host::BaseObject& tree) { return sylvanset::CheckGeneratorVersion(tree, kTreeGenerator); }

}  // namespace sylvanset1
