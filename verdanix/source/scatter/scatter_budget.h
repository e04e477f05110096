// The output budget of a scatter build: the clones a build would place, and the child points those
// clones would show, are estimated from the settings and inputs before anything per candidate is
// allocated, and a build beyond the budget places nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/container.h"
#include "host/objects.h"
#include "scatter/scatter_settings.h"

namespace verdanix {

// Clones per build, at most. A clone costs one to two kilobytes and some 30 microseconds on its way out
// (its candidate and its place in the clone arrays, an instance object or a multi-instance entry, and an
// object of its own in a written file): a quarter of a million stay under half a gigabyte and within
// seconds.
inline constexpr std::int64_t kMaxScatterClones = 250'000;
// Child points the clones show together (each clone shows every point of its child), at most: as many
// points as a tree may have.
inline constexpr std::int64_t kMaxScatterPlacedPoints = 10'000'000;

// The size of one build, in doubles so that no product of settings can overflow.
struct ScatterOutputEstimate {
  double distributionClones = 0.0;  // one per candidate of the distribution mode
  double listClones = 0.0;          // one per position of the object list
  double largestChildPoints = 0.0;  // points of the child with the most

  double Clones() const { return distributionClones + listClones; }
  double PlacedPoints() const { return Clones() * largestChildPoints; }
};

// The points an object shows: its own, its output's (when it has been built) and its children's.
double ScatterShownPoints(const host::BaseObject& object);

// The estimate of a build over `mesh` with these settings, `listPositions` object-list positions and
// these children (as they stand in the scene, with what they have built). The surface count is taken as the settings
// ask for it, before any ceiling.
ScatterOutputEstimate EstimateScatterOutput(const ScatterSettings& settings, const host::BaseContainer& data,
                                            const host::PolygonObject& mesh, double listPositions,
                                            const host::ObjectChildren& children);

// Empty when the estimate lies within the budget; otherwise the console line that refuses the build of
// the scene object `name`. It names the setting that asks for the most clones.
std::string ScatterBudgetRefusal(const ScatterOutputEstimate& estimate, const ScatterSettings& settings,
                                 const host::BaseContainer& data, const std::string& name);

}  // namespace verdanix
