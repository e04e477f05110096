// The module's generators, each by the record its folder exports, in the order they register.
#pragma once

#include <span>

#include "shared/generator_record.h"

namespace verdanix {

std::span<const GeneratorRecord* const> Generators();

}  // namespace verdanix
