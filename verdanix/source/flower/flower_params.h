// Parameter ids of the flower generator object: every setting a flower object's container can hold, the
// buttons and groups of its panel. Ids are per object class: several numbers here are also tree parameter
// ids with another meaning.
#pragma once

#include "shared/data_version.h"
// The id constants, one per row of the parameter tables (the build makes this header).
#include "flower/flower_param_ids.h"
