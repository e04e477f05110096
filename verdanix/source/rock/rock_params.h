// Parameter ids of the rock generator object.
#pragma once

// The id constants of the settings, one per row of the parameter table (the build makes this header).
#include "rock/rock_param_ids.h"
