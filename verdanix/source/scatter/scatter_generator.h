// The scatter generator's record: its registration, images and emblem.
#pragma once

#include "shared/generator_record.h"

namespace verdanix {

const GeneratorRecord& ScatterGenerator();

}  // namespace verdanix
