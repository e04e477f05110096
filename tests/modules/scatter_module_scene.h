// A scatter scene built through the real modules: a ground grid, a path spline, a view object and a
// reference object beside the scatter, and helpers to read back what its output shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flat_grid.h"
#include "host/document.h"
#include "host/inexclude.h"
#include "host/instance.h"
#include "host/objects.h"
#include "host/plugin_objects.h"
#include "modules/console_lines.h"
#include "scatter/qv_scatter.h"
#include "scatter/scatter_params.h"

namespace verdanix::testing {

inline std::unique_ptr<host::SplineObject> ScatterPath(const std::vector<host::Vector>& points) {
  auto spline = std::make_unique<host::SplineObject>(static_cast<std::int32_t>(points.size()));
  spline->Points().assign(points.begin(), points.end());
  spline->Segments().push_back({spline->GetPointCount(), false});
  return spline;
}

// The scatter's scene: `ground` is a grid of 20 x 20 cells over 1000 units, the scatter has `children`
// small grids of one cell as children.
struct ScatterModuleScene {
  host::BaseObject* ground = nullptr;
  host::BaseObject* path = nullptr;
  host::BaseObject* viewer = nullptr;
  host::BaseObject* reference = nullptr;
  host::BaseObject* scatter = nullptr;

  ScatterModuleScene(host::BaseDocument& document, std::int32_t children) {
    ground = document.InsertObject(testing_support::FlatGrid(20, 1000.0));
    ground->SetName("Ground");
    path = document.InsertObject(ScatterPath({{-400, 50, -400}, {0, 50, 0}, {400, 50, 100}}));
    viewer = document.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
    viewer->SetMl({{0, 150, -1400}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    reference = document.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
    scatter = document.InsertObject(host::AllocObject(ID_SCATTER_OBJECT));
    if (scatter == nullptr) return;
    scatter->SetName("Scatter");
    scatter->Data().SetLink(SCATTER_DISTRIBUTION_OBJECT, ground->AsLink());
    for (std::int32_t k = 0; k < children; ++k) {
      auto child = testing_support::FlatGrid(1, 10.0);
      child->SetName("Child" + std::to_string(k));
      scatter->InsertUnderLast(std::move(child));
    }
  }

  // Turns on the object list with the path in it.
  void ListThePath() const {
    host::InExcludeData list;
    list.Append(path->AsLink());
    scatter->Data().SetCustomData(SCATTER_OBJECT_LIST, list);
    scatter->Data().SetBool(SCATTER_USE_OBJECT_LIST, true);
  }
};

// The clones the scatter's output shows: one per entry of a multi-instance, one per single instance.
inline std::int64_t ShownClones(const host::BaseObject* output) {
  std::int64_t clones = 0;
  if (output == nullptr) return clones;
  for (const auto& child : output->Children()) {
    if (child->GetType() != host::HOST_INSTANCE_OBJECT) continue;
    const auto& instance = static_cast<const host::InstanceObject&>(*child);
    const bool multi = instance.Data().GetInt32(host::HOST_INSTANCE_MODE) == host::HOST_INSTANCE_MODE_MULTI;
    clones += multi ? static_cast<std::int64_t>(instance.InstanceMatrices().size()) : 1;
  }
  return clones;
}

}  // namespace verdanix::testing
