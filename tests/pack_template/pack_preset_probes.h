// What a pack preset's evaluated object is made of: its polygons, bounding box, whether every point is
// finite, the polygon selections that hold polygons, and a digest of its points that tells meshes apart.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include "host/objects.h"
#include "host/selection_tag.h"
#include "host/tags.h"

namespace sylvanset {

struct PresetOutput {
  std::int64_t polygons = 0;
  bool finite = true;
  host::Vector low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                  std::numeric_limits<double>::max()};
  host::Vector high{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                   std::numeric_limits<double>::lowest()};
  std::set<std::string> filledSelections;
  std::size_t digest = 0;

  double Extent(int axis) const {
    return axis == 0 ? high.x - low.x : axis == 1 ? high.y - low.y : high.z - low.z;
  }
};

inline void AddOutput(const host::BaseObject& object, PresetOutput& r_output) {
  if (object.GetType() == host::HOST_POLYGON_OBJECT) {
    const auto& mesh = static_cast<const host::PolygonObject&>(object);
    r_output.polygons += mesh.GetPolygonCount();
    for (const host::Vector& p : mesh.Points()) {
      r_output.finite = r_output.finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
      r_output.low = host::Vector(std::min(r_output.low.x, p.x), std::min(r_output.low.y, p.y), std::min(r_output.low.z, p.z));
      r_output.high = host::Vector(std::max(r_output.high.x, p.x), std::max(r_output.high.y, p.y), std::max(r_output.high.z, p.z));
      for (double v : {p.x, p.y, p.z}) r_output.digest = r_output.digest * 1000003u ^ std::hash<double>{}(v);
    }
    for (const auto& tag : object.Tags()) {
      if (tag->GetType() == host::HOST_POLYGON_SELECTION_TAG &&
          static_cast<const host::SelectionTag&>(*tag).SelectedCount() > 0) {
        r_output.filledSelections.insert(tag->GetName());
      }
    }
  }
  for (const auto& child : object.Children()) AddOutput(*child, r_output);
}

// The evaluated output of a generator object (its cache); empty when it has none.
inline PresetOutput OutputOf(const host::BaseObject& generator) {
  PresetOutput output;
  if (const host::BaseObject* cache = generator.GetCache()) AddOutput(*cache, output);
  return output;
}

}  // namespace sylvanset
