// The flower generator's record: its registration, images, emblem and bake switch.
#pragma once

#include "shared/generator_record.h"

namespace verdanix {

const GeneratorRecord& FlowerGenerator();

}  // namespace verdanix
