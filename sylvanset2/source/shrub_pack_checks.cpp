/*
 * Binds the shared generator checks to one policy, kFlowerGenerator, so the three answers rest on
 * the same id, minimum stamp and message.
 */
#include "shrub_pack_checks.h"

namespace sylvanset2 {

bool CheckFlowerGenerator() { return sylvanset::CheckGenerator(kFlowerGenerator); }

bool IsFlower(const host::BaseObject* object) { return sylvanset::IsGenerator(object, kFlowerGenerator); }

bool CheckFlowerVersion(host::BaseObject& flower) { return sylvanset::CheckGeneratorVersion(flower, kFlowerGenerator); }

}  // namespace sylvanset2
