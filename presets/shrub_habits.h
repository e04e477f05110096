// The generator settings each shrub habit gives a plant before its recipe sizes it.
#pragma once

#include "host/container.h"
#include "shrub_recipes.h"

namespace packpresets {

// Writes the habit's settings into a flower preset's settings, each in the type the setting holds.
void ApplyHabit(host::BaseContainer& data, ShrubHabit habit);

}  // namespace packpresets
