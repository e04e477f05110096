#include "tree_pack_checks.h"

#include "generator_checks.h"
#include "tree_pack_ids.h"

namespace sylvanset1 {
namespace {

constexpr sylvanset::GeneratorPolicy kTreeGenerator{ID_TREE_OBJECT, TREE_PACK_MIN_DATA_VERSION, kVersionMismatchText};

}  // namespace

bool CheckTreeGenerator() { return sylvanset::CheckGenerator(kTreeGenerator); }

bool IsTree(const host::BaseObject* object) { return sylvanset::IsGenerator(object, kTreeGenerator); }

bool CheckTreeVersion(host::BaseObject& tree) { return sylvanset::CheckGeneratorVersion(tree, kTreeGenerator); }

}  // namespace sylvanset1
