#include "shrub_pack_checks.h"

#include "shrub_pack_ids.h"

namespace sylvanset2 {
namespace {

constexpr sylvanset::GeneratorPolicy kFlowerGenerator{ID_FLOWER_OBJECT, SHRUB_PACK_MIN_DATA_VERSION,
                                                      kVersionMismatchText};

}  // namespace

bool CheckFlowerGenerator() { return sylvanset::CheckGenerator(kFlowerGenerator); }

bool IsFlower(const host::BaseObject* object) { return sylvanset::IsGenerator(object, kFlowerGenerator); }

bool CheckFlowerVersion(host::BaseObject& flower) { return sylvanset::CheckGeneratorVersion(flower, kFlowerGenerator); }

}  // namespace sylvanset2
