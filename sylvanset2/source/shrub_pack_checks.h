// The shrub pack's checks before every dialog command: the flower generator is installed and stamped 150
// or later, and an object is a flower generator the pack may write.
#pragma once

#include "generator_checks.h"
#include "host/objects.h"
#include "shrub_pack_ids.h"

namespace sylvanset2 {

inline constexpr const char* kVersionMismatchText =
    "Your Verdanix version is not compatible with Verdanix: Sylvan Set 2. Contact TESSALOOM to update to the "
    "latest version of Verdanix. Thank you for supporting Verdanix's development.";
inline constexpr const char* kSelectPlantText = "Please select a Verdanix Bloomweave to modify";

// The flower generator as the pack checks it: plug-in 1034620, stamps from 150.
inline constexpr sylvanset::GeneratorPolicy kFlowerGenerator{ID_FLOWER_OBJECT, SHRUB_PACK_MIN_DATA_VERSION,
                                                            kVersionMismatchText};

bool CheckFlowerGenerator();
bool IsFlower(const host::BaseObject* object);
bool CheckFlowerVersion(host::BaseObject& flower);

}  // namespace sylvanset2
