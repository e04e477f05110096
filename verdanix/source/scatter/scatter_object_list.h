// The object-list pass of a scatter build: clones at the points of listed objects or along them as
// splines, appended after the clones of the distribution mesh.
#pragma once

#include <cstdint>
#include <vector>

#include "host/document.h"
#include "host/inexclude.h"
#include "host/math.h"
#include "scatter/scatter_build.h"
#include "scatter/scatter_clones.h"

namespace verdanix {

// Where the list's clones stand before jitter and projection, with their frames.
struct ScatterListPoints {
  std::vector<host::Vector> positions;
  std::vector<host::Matrix> frames;
};

// The number of positions along a spline of length `length` and the spacing carried on to the next
// entry: s = min(L, max(0.1, s)), c = trunc(L / s); none for a length of 0 or below.
struct ScatterListSpacing {
  std::int64_t count = 0;
  double spacing = 0.0;
};
ScatterListSpacing ScatterListSpacingFor(double length, double carriedSpacing);

// The parameter of position k of c along a spline: k / (c - 1 + closed), wrapped above 1; 0 for a single
// position on an open spline.
double ScatterListParameter(std::int64_t k, std::int64_t count, bool closed);

// The positions and frames of the listed objects, in the generator's space (`toGenerator` takes world
// space into it). A frame is the identity where a position has no path direction (a single position, or
// no geometry library).
ScatterListPoints CollectScatterListPoints(const ScatterSettings& settings, const host::InExcludeData& list,
                                           const host::BaseDocument& document, const host::Matrix& toGenerator);

// The number of positions CollectScatterListPoints would give (a spline whose sampler fails counts as
// if it did not), in a double so that no sum of entries can overflow; 0 while the list is off or empty.
double CountScatterListPositions(const ScatterSettings& settings, const host::BaseObject& op,
                                 const host::BaseDocument& document);

// The whole pass: runs when the list is switched on and holds entries. Gives `clones` (those placed on
// the distribution mesh) with one clone appended per kept list point; the child comes by index (with the
// child randomness), not by the child mode. Stops at the first clone the clone arrays refuse, and then
// gives them not complete.
ScatterClones PlaceScatterListClones(const ScatterInputs& inputs, const host::BaseObject& op,
                                     const host::BaseDocument& document, ScatterClones clones);

}  // namespace verdanix
