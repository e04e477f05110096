// The console lines of a flower build whose settings hold, reduce or empty its output: a user who gets
// less than asked for is told which setting did it.
#pragma once

#include <string>
#include <vector>

#include "flower/builder/flower_settings.h"
#include "flower/builder/flower_start.h"
#include "flower/builder/plant_positions.h"
#include "host/container.h"

namespace verdanix::flower {

// One line per grid setting of a part that is on whose value lies beyond kMaxPartSubdivisions and is
// built with that ceiling instead.
std::vector<std::string> HeldSettingLines(const FlowerSettings& settings);

// One line per part that is on whose grid has no polygons (a strip without segments or width segments, a
// tube without sides or without a segment along its spine), naming the setting.
std::vector<std::string> GridWithoutPolygonLines(const FlowerSettings& settings, const FlowerStart& start);

// One line per part that is on, with a grid of polygons, on a part that has instances, whose own counts
// leave it none (a count below 1), naming the count.
std::vector<std::string> CountWithoutInstanceLines(const FlowerSettings& settings, const FlowerStart& start,
                                                   const host::BaseContainer& data);

// One line per placement loop over the distribution mesh that stopped at its attempt bound short of the
// plants asked for: how many found a place, after how many attempts, and the setting that scales the
// loop's test.
std::vector<std::string> PlacementBoundLines(const DistributionSettings& settings, const PlantField& field);

// Why a build gave an empty object: the first part that is on and lacks what it grows from (a part it
// grows on switched off, a count below 1), else a distribution mesh without polygons, distribution filters
// that kept no plant or placement loops that stopped at their bound before any plant found a place, else
// the memory.
std::string EmptyOutputLine(const FlowerSettings& settings, const PlantField& plants, const host::BaseContainer& data);

}  // namespace verdanix::flower
