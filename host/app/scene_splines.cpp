/*
 * Converts the knots of a curve setting between scene JSON and the host's spline data. When
 * reading, each list entry is checked for shape and finite numbers into a local knot, then for the
 * range of x, and only then inserted into the curve; the first bad knot ends the read with an
 * error that names its index. When writing, each knot gets all five keys, even where its tangents
 * are zero.
 */
#include "scene_splines.h"

#include <cmath>
#include <limits>

#include "json_values.h"
#include "quoted_input.h"

namespace vxhost {
namespace {

using nlohmann::json;

constexpr const char* kForms =
    "a list of knots, each [x, y] or {\"x\": X, \"y\": Y, \"flags\": F, \"left\": [x, y, z], \"right\": [x, y, z]}";

bool FiniteNumber(const json& value, double& out) {
  if (!value.is_number()) return false;
  out = value.get<double>();
  return std::isfinite(out);
}

bool ReadTangent(const json& value, host::Vector& out) {
  if (!value.is_array() || value.size() != 3) return false;
  double c[3];
  for (int i = 0; i < 3; ++i) {
    if (!FiniteNumber(value[i], c[i])) return false;
  }
  // Assigned only once all three components have passed, so a refused tangent leaves `out` as it
  // was.
  out = {c[0], c[1], c[2]};
  return true;
}

// One knot of either form into `r_knot`; false when it is neither.
bool ReadKnot(const json& node, host::SplineKnot& r_knot) {
  if (node.is_array()) return node.size() == 2 && FiniteNumber(node[0], r_knot.x) && FiniteNumber(node[1], r_knot.y);
  if (!node.is_object() || !node.contains("x") || !node.contains("y")) return false;
  // An unknown key is refused rather than ignored: a misspelt "flag" would otherwise leave the
  // knot at its default flags without a word.
  for (const auto& [key, value] : node.items()) {
    if (key != "x" && key != "y" && key != "flags" && key != "left" && key != "right") return false;
  }
  if (!FiniteNumber(node["x"], r_knot.x) || !FiniteNumber(node["y"], r_knot.y)) return false;
  if (node.contains("flags")) {
    std::int64_t flags = 0;
    if (!WholeNumberIn(node["flags"], std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::max(), flags)) {
      return false;
    }
    r_knot.flags = static_cast<std::int32_t>(flags);
  }
  if (node.contains("left") && !ReadTangent(node["left"], r_knot.leftTangent)) return false;
  if (node.contains("right") && !ReadTangent(node["right"], r_knot.rightTangent)) return false;
  return true;
}

json::array_t Components(const host::Vector& v) { return {v.x, v.y, v.z}; }

}  // namespace

AppError ReadSceneSpline(const json& value, const std::string& name, const std::string& where,
                         host::SplineData& r_curve) {
  if (!value.is_array()) {
    return Fail(kExitScene,
                where + ": " + name + " is spline and needs " + kForms + ", not " + ShownInput(value.dump()));
  }
  r_curve.ResetToLine(0);
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    host::SplineKnot knot;
    if (!ReadKnot(value[i], knot)) {
      return Fail(kExitScene, at + ": a knot of " + name +
                                  " is [x, y] or {\"x\": X, \"y\": Y, \"flags\": F, "
                                  "\"left\": [x, y, z], \"right\": [x, y, z]} of finite numbers, not " +
                                  ShownInput(value[i].dump()));
    }
    // Both comparisons are false for NaN, so this test relies on ReadKnot having refused
    // non-finite numbers.
    if (knot.x < 0.0 || knot.x > 1.0) {
      return Fail(kExitScene, at + ": the knots of " + name + " lie at x 0 .. 1, not " + json(knot.x).dump());
    }
    // The insertion passes no tangents, so they are set through the index it returns, before
    // another insertion can shift the knots.
    host::SplineKnot* inserted = r_curve.GetKnot(r_curve.InsertKnot(knot.x, knot.y, knot.flags));
    inserted->leftTangent = knot.leftTangent;
    inserted->rightTangent = knot.rightTangent;
  }
  return {};
}

nlohmann::ordered_json SceneSplineJson(const host::SplineData& curve) {
  // Starts as an array, so a curve without knots gives [] and not null.
  nlohmann::ordered_json knots = nlohmann::ordered_json::array();
  for (const host::SplineKnot& k : curve.Knots()) {
    knots.push_back({{"x", k.x},
                     {"y", k.y},
                     {"flags", k.flags},
                     {"left", Components(k.leftTangent)},
                     {"right", Components(k.rightTangent)}});
  }
  return knots;
}

}  // namespace vxhost
