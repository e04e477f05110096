// Spline settings (a profile curve, a level curve) in a scene file: a list of knots over x from 0 to 1,
//   [[0, 1], [0.15, 0.65], [1, 0.43]]                                         points alone, zero tangents
//   [{"x": 0, "y": 1, "flags": 5, "left": [0, 0, 0], "right": [0.02, -0.1, 0]}, ...]   the knot whole
// as the host's spline data holds them: a point, its flags (the interpolation) and its left and right
// tangents. The host keeps the knots in ascending x; knots of equal x keep the scene's order.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "app_error.h"
#include "host/spline_data.h"

namespace vxhost {

// Reads the knots of `value` for the setting `name` into `r_curve`; exit 3 at `where` when a knot is not
// of either form, not finite, or outside x 0 .. 1.
AppError ReadSceneSpline(const nlohmann::json& value, const std::string& name, const std::string& where,
                         host::SplineData& r_curve);

// The knots of `curve` in the whole form, which ReadSceneSpline reads back to the same curve.
nlohmann::ordered_json SceneSplineJson(const host::SplineData& curve);

}  // namespace vxhost
