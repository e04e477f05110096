// The output budget of a tree build: the size of the result is estimated from the settings before any of
// it is allocated, and a tree beyond the budget builds nothing.
#pragma once

#include <cstdint>
#include <string>

#include "host/container.h"
#include "tree/builder/build_start.h"
#include "tree/builder/builder_settings.h"
#include "tree/builder/mesh_settings.h"

namespace verdanix {

// Points and polygons of the trunk, branch and leaf objects together, at most; the leaf anchors (one per
// possible leaf) count against the point budget on their own as well. The largest species preset (Cypress
// Oak: 8.4 million points, 5.6 million polygons) stays well within it.
constexpr std::int64_t kMaxTreeOutputPoints = 10000000;
constexpr std::int64_t kMaxTreeOutputPolygons = 10000000;

// The size of one part of the result, in doubles so that no product of settings can overflow.
struct OutputSize {
  double points = 0.0;
  double polygons = 0.0;
};

struct OutputEstimate {
  OutputSize trunk;
  OutputSize branches;
  OutputSize leaves;
  double leafAnchors = 0.0;
};

// The sizes the build would make with these settings: the trunk tube, the branch tubes of the levels the
// level loop would grow (its branch ceilings included) and the leaves of every leaf anchor.
OutputEstimate EstimateTreeOutput(const BuilderSettings& settings, const MeshSettings& mesh, const BuildStart& start);

// Empty when the estimate lies within the budget; otherwise the console line that refuses the build. It
// names the setting of the largest part that lies furthest above its default.
std::string OutputBudgetRefusal(const OutputEstimate& estimate, const host::BaseContainer& data);

}  // namespace verdanix
